/*
 * Links a piece of UI to its records and to its handlers. CacheComponent collects the controls
 * once, builds the root bindable component and points the buttons' callbacks here. From then on
 * RefreshView sends records down through that root, while button events come up through the
 * OnButton methods and CallHandler, which makes a function name from the event's format and the
 * sender's name and sends it to this object. GuideClick imitates a tap from a text path.
 */
#include "Framework/Runtime/UI/Components/UIContainer.h"

#include "Engine/Core/Log.h"
#include "Framework/Runtime/UI/Components/UIButton.h"
#include "Framework/Runtime/UI/Components/UIToggleGroup.h"
#include "Framework/Runtime/UI/UIComponentHolder.h"
#include "Framework/Runtime/UI/UIEventNames.h"
#include "Framework/Runtime/Utility/ConcatStringCache.h"

namespace Framework::Runtime::inline UI
{

DORVO_COMPONENT(UIContainer);

void UIContainer::CacheComponent()
{
    // Set before the work, so an OnCacheComponent override that calls RefreshView does not start
    // the binding again.
    if (std::exchange(m_initialized, true))
        return;
    m_componentHolder = Node().GetOrAddComponent<UIComponentHolder>();
    m_rootComponent = m_componentHolder->CreateRootBindableComponent(GetName());
    for (UIButton* button : m_componentHolder->Controls<UIButton>())
        BindUIButtonEvents(*button);
    // Last, so that overrides find the holder, the root and the buttons ready.
    OnCacheComponent();
}

void UIContainer::OnDestroyed()
{
    Destroy(m_rootComponent);
}

const UIComponentHolder& UIContainer::Holder() const
{
    // Needs CacheComponent to have run, since that sets the pointer.
    return *m_componentHolder;
}

void UIContainer::RefreshView(const UIBindableContainerData& containerData)
{
    // Lets a container be filled before its OnCreated has run.
    CacheComponent();
    m_rootComponent->BindChildren(containerData.ChildrenDatas);
}

NamedControl UIContainer::GetComponentByName(std::string_view name)
{
    CacheComponent();
    for (const UIComponentContainer& group : m_componentHolder->ComponentContainers())
    {
        for (const UIComponentInfo& info : group.ComponentInfos)
        {
            if (info.Name == name)
                return {group.TypeName, info.Component};
        }
    }
    return {};
}

void UIContainer::BindUIButtonEvents(UIButton& button)
{
    button.OnClick = {this, &UIContainer::OnButtonClick};
    button.OnPressed = {this, &UIContainer::OnButtonPressed};
    button.OnReleased = {this, &UIContainer::OnButtonReleased};
    button.OnLongPressed = {this, &UIContainer::OnButtonLongPressed};
    button.OnLongReleased = {this, &UIContainer::OnButtonLongReleased};
    button.OnPointEntered = {this, &UIContainer::OnButtonPointerEntered};
    button.OnPointExited = {this, &UIContainer::OnButtonPointerExited};
}

void UIContainer::BindUIMaskClick(UIButton& uiButton, UIContainer& container)
{
    // Only the click moves to `container`; the button's other callbacks stay as they are.
    uiButton.OnClick = {&container, &UIContainer::OnButtonClick};
}

void UIContainer::OnButtonClick(Ref<SceneObject> sender)
{
    CallHandler(UIEventNames::OnClicked, sender->Name, sender);
}

void UIContainer::OnButtonPressed(Ref<SceneObject> sender)
{
    CallHandler(UIEventNames::OnPressed, sender->Name, sender);
}

void UIContainer::OnButtonReleased(Ref<SceneObject> sender)
{
    CallHandler(UIEventNames::OnReleased, sender->Name, sender);
}

void UIContainer::OnButtonLongPressed(Ref<SceneObject> sender)
{
    CallHandler(UIEventNames::OnLongPressed, sender->Name, sender);
}

void UIContainer::OnButtonLongReleased(Ref<SceneObject> sender)
{
    CallHandler(UIEventNames::OnLongReleased, sender->Name, sender);
}

void UIContainer::OnButtonPointerEntered(Ref<SceneObject> sender)
{
    CallHandler(UIEventNames::OnPointerEntered, sender->Name, sender);
}

void UIContainer::OnButtonPointerExited(Ref<SceneObject> sender)
{
    CallHandler(UIEventNames::OnPointerExited, sender->Name, sender);
}

void UIContainer::CallUIEvent(std::string_view functionName, const Payload& argument)
{
    Node().SendMessage(functionName, argument);
}

void UIContainer::CallHandler(std::string_view format, std::string_view name, const Payload& argument)
{
    CallUIEvent(ConcatStringCache::ConcatString(format, name), argument);
}

void UIContainer::GuideClick(std::string_view param)
{
    const std::vector<std::string> parts = Split(param, ',');
    const Ref<Component> control = GetComponentByName(parts.front()).Component;
    if (!control)
        return Log::Error("guide get target is null ? " + parts.front());
    // Goes straight to the handler, so no press or release is reported.
    if (control.As<UIButton>())
        return OnButtonClick(control->Node());

    const auto toggles = control.As<UIToggleGroup>();
    // A control that is no button, toggle group or kind with items is ignored without an error.
    if (!toggles && !HasItems(KindOfName(parts.front())))
        return;
    // Too few parts or a bad number give 0, which the next check refuses, so parts[2] is read only
    // when it exists. "name,3" clicks toggle 2 of a group, counted from 0; "name,3,button" calls
    // the click handler of "namebutton" with item index 2.
    const int number = parts.size() < (toggles ? 2U : 3U) ? 0 : TryParseInt(parts[1]).value_or(0);
    if (number < 1)
        Log::Error(Format("the guide path \"{0}\" names no item", param));
    else if (toggles)
        toggles->OnChildClicked(number - 1);
    else
        CallHandler(UIEventNames::OnClicked, parts.front() + parts[2], number - 1);
}

}

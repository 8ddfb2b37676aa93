#pragma once

#include "Engine/Scene/HandlerTable.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/Runtime/UI/Binding.h"

namespace Framework::Runtime::inline UI
{

class UIBindableComponent;
class UIButton;
class UIComponentHolder;

/// What a lookup by name answers; both are empty when there is no such control.
struct NamedControl
{
    std::string_view TypeName; ///< "UIButton", "UIGrid"...
    Ref<Engine::Component> Component;
};

/// A piece of UI that finds its controls by their names, fills them from records and turns its buttons' events into
/// handler calls. The controls of a container further down are that container's, not this one's.
class UIContainer : public Component
{
public:
    /// The class's name.
    const std::string& GetName() const { return TypeName(); }
    virtual std::string GetPrefabName() const { return GetName(); }

    /// Binds the controls, unless that is done.
    void CacheComponent();

    /// Applies each entry to the control of its name. Those below a panel are reached through the panel's record.
    void RefreshView(const UIBindableContainerData& containerData);

    template <class Record>
    void RefreshComponent(std::string_view componentName, Record data)
    {
        RefreshView(Bind().Add(componentName, std::move(data)));
    }

    NamedControl GetComponentByName(std::string_view name);

    /// For what records cannot do: an object of the layout, or its component. Throws when it is missing.
    SceneObject& Child(std::string_view path) const { return Node().Require(path); }

    template <class T>
    T& Child(std::string_view path) const
    {
        return *Child(path).GetComponent<T>();
    }

    /// Each sends the handler call that is named after the sender to this container's object.
    virtual void OnButtonClick(Ref<SceneObject> sender);
    virtual void OnButtonPressed(Ref<SceneObject> sender);
    virtual void OnButtonReleased(Ref<SceneObject> sender);
    virtual void OnButtonLongPressed(Ref<SceneObject> sender);
    virtual void OnButtonLongReleased(Ref<SceneObject> sender);
    virtual void OnButtonPointerEntered(Ref<SceneObject> sender);
    virtual void OnButtonPointerExited(Ref<SceneObject> sender);

    void CallUIEvent(std::string_view functionName, const Payload& argument = {});

    /// Sends the call of a UIEventNames format about the control `name`.
    void CallHandler(std::string_view format, std::string_view name, const Payload& argument);

    static void BindUIMaskClick(UIButton& uiButton, UIContainer& container);

    /// Presses a control for the tutorial: "name", "name,toggle" or "name,item,button", counted from 1.
    void GuideClick(std::string_view param);

protected:
    void OnCreated() override { CacheComponent(); }
    void OnDestroyed() override;

    /// Once, when the controls are bound.
    virtual void OnCacheComponent() {}

    const UIComponentHolder& Holder() const;

private:
    void BindUIButtonEvents(UIButton& button);

    Ref<UIComponentHolder> m_componentHolder;
    Ref<UIBindableComponent> m_rootComponent;
    bool m_initialized = false;
};

}

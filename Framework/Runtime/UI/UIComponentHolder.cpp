/*
 * Builds a tree of bindable nodes from an object tree and, in the same walk, lists the components
 * it meets, grouped by type. Nodes are chosen by the kind that an object's name gives, while the
 * listing goes by the components present, so an object can appear in one and not in the other.
 * CreateRootBindableComponent prepares the groups and the root, and BindComponents recurses from
 * there.
 */
#include "Framework/Runtime/UI/UIComponentHolder.h"

#include "Framework/Runtime/UI/BindableComponents/UIBindableImage.h"
#include "Framework/Runtime/UI/BindableComponents/UIBindableLists.h"
#include "Framework/Runtime/UI/BindableComponents/UIBindableRig.h"
#include "Framework/Runtime/UI/BindableComponents/UIBindableWidgets.h"

namespace Framework::Runtime::inline UI
{
namespace
{

// Pairs a type's name with a lookup for it. The lambda captures nothing, so it converts to a plain
// function pointer and types of every kind fit in one table.
struct ComponentType
{
    std::string_view TypeName;
    Component* (*Find)(const SceneObject& gameObject);

    template <class T>
    static ComponentType Of()
    {
        return {ShortName(typeid(T)),
                [](const SceneObject& gameObject) -> Component* { return gameObject.FindComponent<T>(); }};
    }
};

// While a tree is being bound, a type's position here is also the position of its group in
// m_componentContainers.
const std::vector<ComponentType>& ListedTypes()
{
    // Buttons come first: one shares its object and its name with its picture, and a lookup must find the button.
    static const std::vector<ComponentType> types = {
        ComponentType::Of<UIButton>(),
        ComponentType::Of<UIGrid>(),
        ComponentType::Of<UIVerticalScrollRect>(),
        ComponentType::Of<UIHorizontalScrollRect>(),
        ComponentType::Of<UIToggleGroup>(),
        ComponentType::Of<UISlider>(),
        ComponentType::Of<UIImage>(),
        ComponentType::Of<UIRawImage>(),
        ComponentType::Of<UIText>(),
    };
    return types;
}

/// Null when the object lacks the control.
template <class Bindable>
UIBindableComponent* CreateNode(SceneObject& gameObject)
{
    using Control = Bindable::ControlType;
    // A bindable for the object itself needs no component, so it is made without a lookup.
    if constexpr (std::is_same_v<Control, SceneObject>)
        return &New<Bindable>(gameObject, gameObject);
    else if (Control* control = gameObject.FindComponent<Control>())
        return &New<Bindable>(gameObject, *control);
    return nullptr;
}

UIBindableComponent* CreateNode(ControlKind kind, SceneObject& gameObject)
{
    switch (kind)
    {
    case ControlKind::Button: return CreateNode<UIBindableButton>(gameObject);
    case ControlKind::RawImage: return CreateNode<UIBindableRawImage>(gameObject);
    case ControlKind::Image: return CreateNode<UIBindableImage>(gameObject);
    case ControlKind::Text: return CreateNode<UIBindableText>(gameObject);
    case ControlKind::Object: return CreateNode<UIBindableObject>(gameObject);
    case ControlKind::Panel: return CreateNode<UIBindablePanel>(gameObject);
    case ControlKind::Rig: return CreateNode<UIBindableRig>(gameObject);
    case ControlKind::ToggleGroup: return CreateNode<UIBindableToggleGroup>(gameObject);
    case ControlKind::Slider: return CreateNode<UIBindableSlider>(gameObject);
    case ControlKind::Grid: return CreateNode<UIBindableGrid>(gameObject);
    case ControlKind::HorizontalList:
    case ControlKind::VerticalList: return CreateNode<UIBindableScrollRect>(gameObject);
    case ControlKind::None: break;
    }
    // Null thus means either a name of no known kind or an object that lacks the control its name
    // promises; the caller treats both as a plain object.
    return nullptr;
}

}

DORVO_COMPONENT(UIComponentHolder);

UIBindableComponent& UIComponentHolder::CreateRootBindableComponent(std::string name)
{
    // Makes one empty group per listed type, because ListControls writes by index. Assigning also
    // discards an earlier listing, so a second call does not double the entries.
    m_componentContainers.assign(ListedTypes().size(), {});
    auto& root = New<UIBindableComponent>(std::move(name), Node());
    BindComponents(Node(), root);
    // Must wait until the walk is over: removing a group moves the later ones, and the indices no
    // longer match ListedTypes.
    std::erase_if(m_componentContainers, [](const auto& group) { return group.ComponentInfos.empty(); });
    return root;
}

void UIComponentHolder::BindComponents(const SceneObject& parent, UIBindableComponent& parentNode)
{
    for (SceneObject* child : parent.Children())
    {
        // A nested holder's objects are neither listed nor bound here. Only children are tested,
        // since the starting object carries this holder itself.
        if (child->FindComponent<UIComponentHolder>())
            continue;
        ListControls(*child);

        const ControlKind kind = KindOfName(child->Name);
        UIBindableComponent* node = CreateNode(kind, *child);
        if (node)
            parentNode.AddChildComponent(*node);
        // Only a panel opens a new level. A button below a plain object in panel P becomes a child
        // of P's node, and if a panel's node could not be made, its children go to the level
        // above. Nothing below a toggle group is bound or listed.
        if (kind != ControlKind::ToggleGroup)
            BindComponents(*child, node && kind == ControlKind::Panel ? *node : parentNode);
    }
}

void UIComponentHolder::ListControls(const SceneObject& gameObject)
{
    for (size_t index = 0; index < ListedTypes().size(); ++index)
    {
        // There is no stop at the first match: an object with both a button and an image enters
        // both groups under the same name.
        if (Component* control = ListedTypes()[index].Find(gameObject))
        {
            m_componentContainers[index].TypeName = ListedTypes()[index].TypeName;
            m_componentContainers[index].ComponentInfos.push_back({gameObject.Name, control});
        }
    }
}

}

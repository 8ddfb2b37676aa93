#pragma once

#include "Framework/Runtime/UI/BindableComponents/UIBindableComponent.h"
#include "Framework/Runtime/UI/ControlKind.h"

namespace Framework::Runtime::inline UI
{

struct UIComponentInfo
{
    std::string Name;
    Ref<Engine::Component> Component;
};

/// The controls of one class, in the layout's order.
struct UIComponentContainer
{
    std::string_view TypeName;
    std::vector<UIComponentInfo> ComponentInfos;
};

/// Knows a container's controls. It reads them off the layout, so nobody keeps a list by hand.
class UIComponentHolder : public Component
{
public:
    /// Lists the controls, and makes a node for each whose name ends in its kind. The caller owns the root.
    UIBindableComponent& CreateRootBindableComponent(std::string name);

    /// One group for each class that is present.
    const std::vector<UIComponentContainer>& ComponentContainers() const { return m_componentContainers; }

    /// The listed controls that are a T, which may be an interface.
    template <class T>
    std::vector<T*> Controls() const
    {
        std::vector<T*> controls;
        for (const UIComponentContainer& group : m_componentContainers)
        {
            for (const UIComponentInfo& info : group.ComponentInfos)
            {
                if (T* control = ComponentCast<T>(info.Component.Get()))
                    controls.push_back(control);
            }
        }
        return controls;
    }

private:
    void BindComponents(const SceneObject& parent, UIBindableComponent& parentNode);
    void ListControls(const SceneObject& gameObject);

    std::vector<UIComponentContainer> m_componentContainers;
};

}

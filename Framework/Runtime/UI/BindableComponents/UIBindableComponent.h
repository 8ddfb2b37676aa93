#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Framework/Runtime/UI/BindableComponents/UIBindableData.h"

namespace Framework::Runtime::inline UI
{

/// A node of a container's tree of controls: it applies records to the control of its name. The root and the panels
/// have children, which end with them.
class UIBindableComponent : public Object
{
public:
    UIBindableComponent(std::string name, SceneObject& gameObject) : m_gameObject(gameObject), m_name(std::move(name))
    {}

    const std::string& GetName() const { return m_name; }
    void AddChildComponent(UIBindableComponent& component) { m_childComponents.emplace_back(component); }

    /// The first direct child of that name.
    Ref<UIBindableComponent> FindChild(std::string_view name) const;

    template <class T>
    Ref<T> FindChild(std::string_view name) const
    {
        return FindChild(name).As<T>();
    }

    /// Ignores a record of another kind.
    virtual void BindData(const std::shared_ptr<const UIBindableData>& /*data*/) {}

    /// Hands each record to the child of its name, in order. One that finds none is only told to the UIAudit.
    void BindChildren(const ChildDatas& datas);

protected:
    void ApplyActive(std::optional<bool> active) const;

    Ref<SceneObject> m_gameObject;

private:
    void OnDestroy() override;

    std::vector<Ref<UIBindableComponent>> m_childComponents;
    std::string m_name;
};

/// The node that applies a `Record` to a `Control`, which is a component or the scene object itself.
template <class Control, class Record>
class UIBindableControl : public UIBindableComponent
{
public:
    using ControlType = Control;
    using Data = std::shared_ptr<const Record>;

    UIBindableControl(SceneObject& gameObject, Control& control)
        : UIBindableComponent(gameObject.Name, gameObject), m_control(control)
    {}

    void BindData(const std::shared_ptr<const UIBindableData>& data) final
    {
        if (const Data record = std::dynamic_pointer_cast<const Record>(data); record && m_control)
            Apply(record);
    }

protected:
    virtual void Apply(const Data& data) = 0;

    Ref<Control> m_control;
};

}

/*
 * Routes records down the tree of controls by name, one level at a time; a child with children of
 * its own passes its part on in its BindData.
 */
#include "Framework/Runtime/UI/BindableComponents/UIBindableComponent.h"

#include "Framework/Runtime/UI/UIAudit.h"

namespace Framework::Runtime::inline UI
{

Ref<UIBindableComponent> UIBindableComponent::FindChild(std::string_view name) const
{
    for (const auto& child : m_childComponents)
    {
        if (child->m_name == name)
            return child;
    }
    return nullptr;
}

void UIBindableComponent::BindChildren(const ChildDatas& datas)
{
    for (const auto& [name, data] : datas)
    {
        // Binding a child can end this node, and the records left over are then dropped.
        if (IsDestroyed())
            return;
        if (const auto child = FindChild(name))
            child->BindData(data);
        else
            UIAudit::Get().ReportUnbound(*m_gameObject, name);
    }
}

void UIBindableComponent::ApplyActive(std::optional<bool> active) const
{
    if (active)
        m_gameObject->SetActive(*active);
}

void UIBindableComponent::OnDestroy()
{
    for (const auto& child : m_childComponents)
        Destroy(child);
}

}

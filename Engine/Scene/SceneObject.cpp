/*
 * Changes the tree's shape, the active state and the components of an object, and tells the
 * components about it. A child's m_parent and its parent's m_children mirror each other, so both
 * change together in SetParent, Detach and OnDestroy. Whatever may alter activity ends in
 * RefreshActive, which first updates the flags of the branch and then settles the components
 * concerned.
 */
#include "Engine/Scene/SceneObject.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/HandlerTable.h"

#include <algorithm>

namespace Engine
{

void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep)
{
    if (IsDying() || parent.Get() == m_parent)
        return;
    if (parent->IsDying() || parent->IsAtOrBelow(*this))
        throw Error(Format("{0} cannot hang below {1}", Path(), parent->Path()));

    if (keep == Keep::ScreenPlace)
    {
        // The mapping and the total scale depend on the old ancestors, so they are read before
        // Detach.
        const Affine local = parent->LocalToScreen().Inverse() * LocalToScreen();
        const Vec2 scale = TotalScale();
        const Vec2 parentScale = parent->TotalScale();
        m_place.Scale = {Ratio(scale.x, parentScale.x), Ratio(scale.y, parentScale.y)};
        Detach();
        m_parent = parent.Get();
        // Needs the new m_parent, because the anchor point is measured in its rectangle.
        SetLocalPosition(local.Origin);
    }
    else
    {
        Detach();
        m_parent = parent.Get();
    }
    m_parent->m_children.push_back(this);
    // The anchors now span another parent, so the size may differ even though the place was kept.
    RefreshSize();
    m_parent->Notify(&Component::OnChildrenChanged);
    // Detach leaves the activity flags as they were under the old parent; they are brought up to
    // date only here.
    RefreshActive();
}

SceneObject& SceneObject::CreateChild(std::string name)
{
    auto& child = New<SceneObject>(std::move(name));
    child.SetParent(this);
    return child;
}

int SceneObject::SiblingIndex() const
{
    if (!m_parent)
        return 0;
    return static_cast<int>(std::ranges::find(m_parent->m_children, this) - m_parent->m_children.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    if (!m_parent)
        return;
    auto& siblings = m_parent->m_children;
    index = std::clamp(index, 0, m_parent->ChildCount() - 1);
    if (siblings[index] == this)
        return;
    // The index is the final position, counted without this object: in A, B, C, D, moving A to 2
    // leaves B, C, D and gives B, C, A, D. The highest clamped index then inserts at the end.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    m_parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::SetActive(bool active)
{
    if (std::exchange(m_active, active) == active)
        return;
    // The parent's hooks see the new m_active here, but m_activeInHierarchy changes only
    // afterwards.
    if (m_parent)
        m_parent->Notify(&Component::OnChildrenChanged);
    RefreshActive();
}

Component& SceneObject::AddComponent(Component::Factory factory)
{
    if (IsDying())
        throw Error(Format("{0} is destroyed and takes no component", Name));
    Component& component = factory();
    component.m_factory = factory;
    component.m_node = this;
    component.m_nodePin.emplace(this);
    m_components.push_back(&component);
    // Last, once the component knows its object and is in the list.
    component.Settle();
    return component;
}

bool SceneObject::SendMessage(std::string_view name, const Payload& payload)
{
    bool received = false;
    // Walks a copy, since a handler may add or remove components. One that an earlier handler
    // destroyed is still in the copy, hence the IsDestroyed check.
    for (Component* component : std::vector(m_components))
    {
        if (const auto* handler = component->Handlers().Find(name); handler && !component->IsDestroyed())
        {
            // Set before the call, so a handler that throws still counts as a receiver.
            received = true;
            Guarded([&] { (*handler)(*component, payload); });
        }
    }
    return received;
}

void SceneObject::OnDestroy()
{
    // A dying object counts as inactive, so the branch is switched off before anything in it is
    // destroyed.
    RefreshActive();
    for (Component* component : std::vector(m_components))
        Destroy(component);
    for (SceneObject* child : std::vector(m_children))
    {
        // A hook may have moved the child elsewhere since the copy was made; it then lives on.
        if (child->m_parent == this)
            Destroy(child);
    }

    // What is left is itself in the middle of being destroyed, further up the stack.
    for (SceneObject* child : std::exchange(m_children, {}))
        child->m_parent = nullptr;
    Detach();
}

void SceneObject::Detach()
{
    // The link is cleared before the parent is told, so its hooks already find this object gone.
    if (SceneObject* parent = std::exchange(m_parent, nullptr))
    {
        std::erase(parent->m_children, this);
        parent->Notify(&Component::OnChildrenChanged);
    }
}

void SceneObject::RefreshActive()
{
    // All flags first, so that a hook finds the whole tree in its new state.
    std::vector<Component*> affected;
    SpreadActive(affected);
    for (Component* component : affected)
        component->Settle();
}

void SceneObject::SpreadActive(std::vector<Component*>& affected)
{
    const bool active = m_active && !IsDying() && (m_parent ? m_parent->m_activeInHierarchy : m_isRoot);
    // Activity below depends on this flag and the children's own, so nothing there changes if this
    // does not. A hidden child of a panel being hidden is thus not settled again.
    if (std::exchange(m_activeInHierarchy, active) == active)
        return;
    affected.insert(affected.end(), m_components.begin(), m_components.end());
    for (SceneObject* child : m_children)
        child->SpreadActive(affected);
}

void SceneObject::Notify(void (Component::*hook)())
{
    // By index: a hook may add or remove components.
    for (size_t i = 0; i < m_components.size(); ++i)
    {
        if (Component* component = m_components[i]; component->IsRunning())
            Guarded([&] { (component->*hook)(); });
    }
}

}

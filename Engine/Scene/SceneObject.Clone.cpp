/*
 * Copies an object with its whole subtree in two passes: CopyTree builds the objects and
 * components and records each pair, then Clone copies the described members and attaches the
 * result to its parent.
 */
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Fields.h"

#include <algorithm>

namespace Engine
{

SceneObject& SceneObject::Clone(const Ref<SceneObject>& parent, Keep keep)
{
    const SceneObject& destination = *parent; // Fails before anything is made.

    CopyMap copies;
    SceneObject& clone = CopyTree(copies.Pairs);
    // CopyOf searches by bisection, so the pairs must be sorted before any member is copied.
    std::ranges::sort(copies.Pairs);
    for (const auto& [original, copy] : copies.Pairs)
    {
        // Waits until the whole tree exists, because a reference may point to any object or
        // component in it.
        if (auto* component = dynamic_cast<Component*>(original))
            Fields(static_cast<Component&>(*copy)).CopyFrom(Fields(*component), copies);
    }

    clone.Name += "(Clone)";
    if (keep == Keep::ScreenPlace && !destination.m_isRoot)
        clone.SetLocalPosition(ScreenPosition());
    clone.SetParent(parent, keep);
    return clone;
}

SceneObject& SceneObject::CopyTree(std::vector<std::pair<Object*, Object*>>& copies)
{
    auto& copy = New<SceneObject>(Name);
    copies.emplace_back(this, &copy);
    copy.m_place = m_place;
    copy.m_size = m_size;
    copy.m_active = m_active;
    for (Component* component : m_components)
    {
        Component& twin = copy.AddComponent(component->m_factory);
        // Written directly, since SetEnabled would also call Settle while the fields are not
        // copied yet.
        twin.m_enabled = component->m_enabled;
        copies.emplace_back(component, &twin);
    }
    for (SceneObject* child : m_children)
        copy.m_children.emplace_back(&child->CopyTree(copies))->m_parent = &copy;
    return copy;
}

}

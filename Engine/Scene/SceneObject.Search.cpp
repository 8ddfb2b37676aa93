/*
 * Looks things up in the tree by index, name or path, and walks the components below an object.
 * Find goes down one level per name, FindDescendant searches depth first, and Require combines the
 * two for each step of a path. None of them backtracks: the first match for a step is the one the
 * rest of the path is sought in.
 */
#include "Engine/Scene/SceneObject.h"
#include "Engine/Core/Strings.h"

#include <algorithm>

namespace Engine
{

SceneObject& SceneObject::Child(int index) const
{
    if (index < 0 || index >= ChildCount())
        throw Error(Format("{0} has no child {1}", Path(), index));
    return *m_children[index];
}

bool SceneObject::IsAtOrBelow(const SceneObject& ancestor) const
{
    // An object counts as below itself, so SetParent also refuses to hang it on itself.
    return this == &ancestor || (m_parent && m_parent->IsAtOrBelow(ancestor));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const
{
    const size_t slash = path.find('/');
    const auto child = std::ranges::find(m_children, path.substr(0, slash), &SceneObject::Name);
    if (child == m_children.end())
        return nullptr;
    return slash == std::string_view::npos ? *child : (*child)->Find(path.substr(slash + 1));
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const
{
    for (SceneObject* child : m_children)
    {
        // A child's whole subtree comes before its next sibling, so a deep match can win over a
        // direct child further on. Require therefore tries Find first.
        if (Ref<SceneObject> found = child->Name == name ? child : child->FindDescendant(name))
            return found;
    }
    return nullptr;
}

SceneObject& SceneObject::Require(std::string_view path) const
{
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    Ref<SceneObject> found = Find(name);
    if (!found)
        found = FindDescendant(name);
    if (!found)
        throw Error(Format("no object \"{0}\" in {1}", name, Path()));
    return slash == std::string_view::npos ? *found : found->Require(path.substr(slash + 1));
}

std::string SceneObject::Path() const
{
    // The root's own name is left out: "Menu" directly below it gives "Menu".
    return m_parent && !m_parent->m_isRoot ? m_parent->Path() + "/" + Name : Name;
}

void SceneObject::VisitComponents(Inactive inactive, const std::function<void(Component&)>& visit) const
{
    for (Component* component : m_components)
        visit(*component);
    for (const SceneObject* child : m_children)
    {
        // Tests the child's own flag, not the hierarchy's, so a dormant tree can be searched too.
        // The starting object is visited even when hidden.
        if (child->m_active || inactive == Inactive::Include)
            child->VisitComponents(inactive, visit);
    }
}

}

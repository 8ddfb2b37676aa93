/*
 * Stores how an object is placed and derives its size, positions and mappings from that. The size
 * is cached, and RefreshSize pushes a change down to the children; positions and mappings are
 * worked out on request by walking up the parents. So a new size or pivot calls hooks, while a
 * mere move, turn or scale does not.
 */
#include "Engine/Scene/SceneObject.h"

#include <cmath>

namespace Engine
{

void SceneObject::SetAnchors(Vec2 min, Vec2 max)
{
    m_place.AnchorMin = min;
    m_place.AnchorMax = max;
    RefreshSize();
}

void SceneObject::SetPivot(Vec2 pivot)
{
    // The pivot shifts LocalRect but not the size, so RefreshSize would not report it.
    if (std::exchange(m_place.Pivot, pivot) != pivot)
        Notify(&Component::OnRectChanged);
}

void SceneObject::SetSizeDelta(Vec2 delta)
{
    m_place.SizeDelta = delta;
    RefreshSize();
}

void SceneObject::SetOffsets(Vec2 min, Vec2 max)
{
    // Set before the size, whose hooks then see the new position. Offsets 10 and 110 with pivot
    // 0.5 give position 60 and delta 100.
    m_place.AnchoredPosition = min + (max - min) * m_place.Pivot;
    SetSizeDelta(max - min);
}

void SceneObject::SetRotation(float degrees)
{
    // -90 becomes -90 + 360 = 270, and 450 becomes 90.
    m_place.Rotation = degrees - 360 * std::floor(degrees / 360);
}

Affine SceneObject::LocalToScreen() const
{
    return m_parent ? m_parent->LocalToScreen() * LocalToParent() : LocalToParent();
}

void SceneObject::SetScreenPosition(Vec2 position)
{
    SetLocalPosition(m_parent ? m_parent->ScreenToLocal(position) : position);
}

Rect SceneObject::BoundsIn(const SceneObject& other) const
{
    // Not through the screen where it can be avoided: an ancestor may be scaled to nothing while a view opens.
    Affine mapping;
    const SceneObject* ancestor = this;
    // Ends at null when other is not above this object; mapping then leads to the screen.
    for (; ancestor && ancestor != &other; ancestor = ancestor->m_parent)
        mapping = ancestor->LocalToParent() * mapping;
    return (ancestor ? mapping : other.LocalToScreen().Inverse() * mapping) * LocalRect();
}

Vec2 SceneObject::TotalScale() const
{
    return m_parent ? m_parent->TotalScale() * m_place.Scale : m_place.Scale;
}

Vec2 SceneObject::AnchorSpan() const
{
    return m_parent ? m_parent->m_size * (m_place.AnchorMax - m_place.AnchorMin) : Vec2(0, 0);
}

Vec2 SceneObject::AnchorPoint() const
{
    if (!m_parent)
        return {0, 0};
    const Vec2 anchor = m_place.AnchorMin + (m_place.AnchorMax - m_place.AnchorMin) * m_place.Pivot;
    // In a parent 200 wide with pivot 0.5, an anchor at 1 lies at 200 * (1 - 0.5) = 100.
    return m_parent->m_size * (anchor - m_parent->m_place.Pivot);
}

void SceneObject::RefreshSize()
{
    const Vec2 size = AnchorSpan() + m_place.SizeDelta;
    // An unchanged size ends the descent, as the children take nothing else from here for theirs.
    if (std::exchange(m_size, size) == size)
        return;
    for (size_t i = 0; i < m_children.size(); ++i) // By index: a hook may change them.
        m_children[i]->RefreshSize();
    Notify(&Component::OnRectChanged);
    if (m_parent)
        m_parent->Notify(&Component::OnChildrenChanged);
}

}

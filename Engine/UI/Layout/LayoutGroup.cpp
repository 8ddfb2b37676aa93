/*
 * Holds what the groups share: which children take part, where an aligned block begins, and how a
 * child is put there. Starts are counted from the left and from the top downward, and Place turns
 * them into positions whose y points up.
 */
#include "Engine/UI/Layout/LayoutGroup.h"

#include "Engine/Scene/Fields.h"
#include "Engine/UI/Layout/LayoutElement.h"

namespace Engine
{

void LayoutGroup::SetPadding(const Insets& padding)
{
    m_padding = padding;
    RequestLayout(Node());
}

void LayoutGroup::Describe(Fields& fields)
{
    fields("padding", m_padding)("align", m_alignment);
}

std::vector<SceneObject*> LayoutGroup::Members() const
{
    std::vector<SceneObject*> members;
    for (SceneObject* child : Node().Children())
    {
        const auto* element = child->FindComponent<LayoutElement>();
        if (child->IsActive() && !(element && element->IsIgnored()))
            members.push_back(child);
    }
    return members;
}

float LayoutGroup::AlignedStart(Axis axis, float length) const
{
    // Negative when the content is too long; centred content then runs over both ends equally.
    const float spare = Room(axis) - length;
    return axis == AxisX ? m_padding.Left + spare * m_alignment.Point.x
                         : m_padding.Top + spare * (1 - m_alignment.Point.y);
}

void LayoutGroup::Place(SceneObject& child, Axis axis, float start, float length)
{
    // Read before the anchors change, because the size depends on them and the other axis must
    // keep its length.
    Vec2 size = child.Size();
    size[axis] = length;
    // With both anchors on one point the size delta is the size itself.
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);

    Vec2 position = child.AnchoredPosition();
    // A start of 10 and a length of 40 with a centred pivot give x = 30, or y = -30.
    position[axis] = axis == AxisX ? start + length * child.Pivot().x : -start - length * (1 - child.Pivot().y);
    child.SetAnchoredPosition(position);
}

}

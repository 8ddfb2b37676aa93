/*
 * Places the members one after another along the group's own axis, and aligns or stretches them
 * one by one across it. Along the axis, a first pass adds up the fixed lengths and the shares, and
 * a second hands out the spare room and places the children.
 */
#include "Engine/UI/Layout/LinearLayoutGroup.h"

#include "Engine/Scene/Fields.h"
#include "Engine/UI/Layout/LayoutElement.h"

#include <algorithm>

namespace Engine
{
namespace
{

float ShareOf(const SceneObject& child)
{
    const auto* element = child.FindComponent<LayoutElement>();
    // A child without the component, or with a negative share, counts as fixed and keeps its
    // length.
    return element ? std::max(element->Flexible(), 0.0F) : 0;
}

}

DORVO_COMPONENT(HorizontalLayoutGroup);
DORVO_COMPONENT(VerticalLayoutGroup);

void LinearLayoutGroup::SetSpacing(float spacing)
{
    if (std::exchange(m_spacing, spacing) != spacing)
        RequestLayout(Node());
}

float LinearLayoutGroup::ContentLength(Axis axis) const
{
    const auto members = Members();
    // Starting one gap short makes up for the gap added after the last child: 50 and 70 with
    // spacing 10 give -10 + 60 + 80 = 130. An empty group is as long as its padding.
    float length = axis == m_axis && !members.empty() ? -m_spacing : 0;
    // Across the axis the longest child decides.
    for (const SceneObject* child : members)
        length = axis == m_axis ? length + child->Size()[axis] + m_spacing : std::max(length, child->Size()[axis]);
    return length + Padding().Total()[axis];
}

void LinearLayoutGroup::Describe(Fields& fields)
{
    LayoutGroup::Describe(fields);
    fields("spacing", m_spacing)("stretch", m_stretch);
}

void LinearLayoutGroup::Arrange(Axis axis)
{
    if (axis == m_axis)
        ArrangeAlong();
    else
        ArrangeAcross(axis);
}

void LinearLayoutGroup::ArrangeAlong()
{
    const auto members = Members();
    float taken = -m_spacing;
    float shares = 0;
    for (const SceneObject* child : members)
    {
        const float share = ShareOf(*child);
        shares += share;
        // A flexible child adds just its gap, because its present length is about to be replaced.
        taken += m_spacing + (share > 0 ? 0 : child->Size()[m_axis]);
    }

    // In a room of 300 with spacing 10, a fixed child of 80 and shares of 1 and 3, 100 is taken
    // and 200 is spare, so the flexible children get 50 and 150. When the fixed ones already
    // overflow, flexible children shrink to 0.
    const float spare = shares > 0 ? std::max(Room(m_axis) - taken, 0.0F) : 0;
    // Flexible children use up the spare room, so alignment shows along this axis only without
    // them or on overflow.
    float start = AlignedStart(m_axis, taken + spare);
    for (SceneObject* child : members)
    {
        const float share = ShareOf(*child);
        const float length = share > 0 ? spare * share / shares : child->Size()[m_axis];
        Place(*child, m_axis, start, length);
        start += length + m_spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(Axis axis)
{
    for (SceneObject* child : Members())
    {
        // A stretched child fills the room exactly and so begins at the padding, whatever the
        // alignment.
        const float length = m_stretch ? Room(axis) : child->Size()[axis];
        Place(*child, axis, AlignedStart(axis, length), length);
    }
}

}

/*
 * Gives its object the preferred length while measuring, so that the parent's group finds it as
 * the object's size. The share and the ignored flag are merely stored here, for the groups to
 * read.
 */
#include "Engine/UI/Layout/LayoutElement.h"

#include "Engine/Scene/Fields.h"

namespace Engine
{

DORVO_COMPONENT(LayoutElement);

void LayoutElement::SetPreferred(Vec2 size)
{
    if (std::exchange(m_preferred, size) != size)
        RequestLayout(Node());
}

void LayoutElement::Describe(Fields& fields)
{
    fields("preferred", m_preferred)("flexible", m_flexible)("ignored", m_ignored);
}

void LayoutElement::Measure(Axis axis)
{
    // Zero is a request like any other and collapses the object.
    if (m_preferred[axis] >= 0)
        SetLength(Node(), axis, m_preferred[axis]);
}

}

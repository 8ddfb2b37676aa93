/*
 * Sets its object's length to that of its content while measuring. Children are measured before
 * their parents, so a group adds up sizes that are already settled.
 */
#include "Engine/UI/Layout/ContentSizeFitter.h"

#include "Engine/Scene/Fields.h"
#include "Engine/UI/Graphics/Graphic.h"
#include "Engine/UI/Layout/LayoutGroup.h"

#include <array>

namespace Engine
{

DORVO_COMPONENT(ContentSizeFitter);

std::span<const char* const> NamesOf(Fit)
{
    static constexpr std::array Names{"None", "Width", "Height", "Both"};
    return Names;
}

float ContentLength(SceneObject& node, Axis axis)
{
    // A group takes precedence over a graphic. With neither, the object's own size comes back and
    // fitting changes nothing.
    if (const auto* group = node.FindComponent<LayoutGroup>())
        return group->ContentLength(axis);
    auto* graphic = node.FindComponent<Graphic>();
    return (graphic ? graphic->PreferredSize() : node.Size())[axis];
}

void ContentSizeFitter::SetFit(Fit fit)
{
    m_fit = fit;
    RequestLayout(Node());
}

void ContentSizeFitter::Describe(Fields& fields)
{
    fields("fit", m_fit);
}

void ContentSizeFitter::Measure(Axis axis)
{
    // An axis that the fit does not name keeps its length.
    if (m_fit == Fit::Both || m_fit == (axis == AxisX ? Fit::Width : Fit::Height))
        SetLength(Node(), axis, ContentLength(Node(), axis));
}

}

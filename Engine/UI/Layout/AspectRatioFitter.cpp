/*
 * Derives one side of the object from the other, or both from the parent, by a fixed ratio. The
 * same work is done when measuring and when arranging, on both axes, so a size that the parent
 * gives in between is followed too.
 */
#include "Engine/UI/Layout/AspectRatioFitter.h"

#include "Engine/Scene/Fields.h"

#include <array>
#include <cmath>

namespace Engine
{

DORVO_COMPONENT(AspectRatioFitter);

std::span<const char* const> NamesOf(AspectMode)
{
    static constexpr std::array Names{"None", "WidthControlsHeight", "HeightControlsWidth", "FitInParent",
                                      "EnvelopeParent"};
    return Names;
}

void AspectRatioFitter::SetMode(AspectMode mode)
{
    m_mode = mode;
    RequestLayout(Node());
}

void AspectRatioFitter::SetAspectRatio(float ratio)
{
    m_ratio = ratio;
    RequestLayout(Node());
}

void AspectRatioFitter::Describe(Fields& fields)
{
    fields("aspect", m_mode)("ratio", m_ratio);
}

void AspectRatioFitter::Apply()
{
    SceneObject& node = Node();
    if (m_mode == AspectMode::None || !std::isfinite(m_ratio) || m_ratio <= 0)
        return;
    // With a ratio of 2, a width of 100 gives a height of 50.
    if (m_mode == AspectMode::WidthControlsHeight)
        return SetLength(node, AxisY, node.Size().x / m_ratio);
    if (m_mode == AspectMode::HeightControlsWidth)
        return SetLength(node, AxisX, node.Size().y * m_ratio);

    const Vec2 room = node.Parent()->Size();
    // In a room of 200 by 100 with ratio 1, fitting takes the height and gives 100 by 100, while
    // enveloping takes the width and gives 200 by 200.
    const bool takesWidth = (room.x < room.y * m_ratio) == (m_mode == AspectMode::FitInParent);
    node.SetAnchors({0, 0}, {1, 1});
    node.SetAnchoredPosition({0, 0});
    node.SetSize(takesWidth ? Vec2(room.x, room.x / m_ratio) : Vec2(room.y * m_ratio, room.y));
}

}

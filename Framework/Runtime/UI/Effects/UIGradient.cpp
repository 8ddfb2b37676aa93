/*
 * Recolours a mesh by each vertex's place along one axis. ApplyGradient first finds the extent of
 * all the vertices, then blends the two colours; SetColor marks the vertices dirty so that new
 * colours reach the mesh.
 */
#include "Framework/Runtime/UI/Effects/UIGradient.h"

#include <algorithm>

namespace Framework::Runtime
{

DORVO_COMPONENT(UIGradient);

void UIGradient::Describe(Fields& fields)
{
    fields("horizontal", m_horizontal)("topColor", m_topColor)("bottomColor", m_bottomColor);
}

void UIGradient::SetColor(Color startColor, Color endColor)
{
    m_topColor = startColor;
    m_bottomColor = endColor;
    SetVerticesDirty();
}

void UIGradient::ModifyMesh(std::vector<UIVertex>& vertices)
{
    ApplyGradient(vertices);
}

void UIGradient::ApplyGradient(std::span<UIVertex> vertices) const
{
    if (vertices.empty())
        return;

    const auto along = [this](const UIVertex& vertex) { return m_horizontal ? vertex.Position.x : vertex.Position.y; };
    const auto [lowest, highest] = std::ranges::minmax(vertices, {}, along);
    const float extent = along(highest) - along(lowest);
    const Color32 top = m_topColor.ToBytes();
    const Color32 bottom = m_bottomColor.ToBytes();
    for (UIVertex& vertex : vertices)
    {
        // With positions from 10 to 50, a vertex at 20 gets 0.25: a quarter of the top colour and
        // three quarters of the bottom one.
        const float t = extent > 0 ? (along(vertex) - along(lowest)) / extent : 1;
        // The cast drops the fraction, so 63.75 becomes 63.
        const auto mix = [t](float from, float to) { return static_cast<uint8_t>(Lerp(from, to, t)); };
        vertex.Tint = {mix(bottom.R, top.R), mix(bottom.G, top.G), mix(bottom.B, top.B), mix(bottom.A, top.A)};
    }
}

}

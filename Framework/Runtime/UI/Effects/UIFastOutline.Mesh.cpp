/*
 * Grows the triangles of a text mesh to make room for an outline around each glyph. ModifyMesh
 * works out the width for the screen, and ProcessVertices takes the vertices three at a time.
 * Expand moves each corner outwards and shifts its texture coordinate to match.
 */
#include "Framework/Runtime/UI/Effects/UIFastOutline.h"

#include <glm/common.hpp>

namespace Framework::Runtime
{
namespace
{

constexpr float ShortestEdge = 0.00001F;

/// A side of a triangle, and how the texture runs along it.
struct Edge
{
    Vec2 Span;
    Vec2 UvSpan;

    Edge(const UIVertex& from, const UIVertex& to) : Span(to.Position - from.Position), UvSpan(to.Uv - from.Uv) {}

    float Flatness() const { return Length(Span) > ShortestEdge ? std::abs(Span.x) / Length(Span) : 0; }

    /// The texture's step for one unit to the right (axis 0) or up (axis 1).
    Vec2 UvPerUnit(int axis) const
    {
        // A side running 20 to the left with a texture span of -0.1 gives -0.005 per unit, which
        // the sign turns into 0.005 to the right. A side of almost no length gives zero instead of
        // dividing by it.
        return Length(Span) > ShortestEdge ? UvSpan / Length(Span) * (Span[axis] > 0 ? 1.F : -1.F) : Vec2(0);
    }
};

void Expand(std::span<UIVertex, 3> triangle, float width)
{
    Edge across(triangle[0], triangle[1]);
    Edge upright(triangle[1], triangle[2]);
    if (across.Flatness() <= upright.Flatness())
        std::swap(across, upright);

    // Both boxes are complete before a corner moves, since the loop below compares with the
    // unexpanded centre.
    Rect box{triangle[0].Position, triangle[0].Position};
    Rect uvBox{triangle[0].Uv, triangle[0].Uv};
    for (const UIVertex& vertex : triangle)
    {
        box = box.Including(vertex.Position);
        uvBox = uvBox.Including(vertex.Uv);
    }

    for (UIVertex& vertex : triangle)
    {
        // In a box from 0 to 10 with width 2, the corners go to -2 and 12.
        const Vec2 step(vertex.Position.x > box.Center().x ? width : -width,
                        vertex.Position.y > box.Center().y ? width : -width);
        vertex.Position += step;
        vertex.Uv += across.UvPerUnit(0) * step.x + upright.UvPerUnit(1) * step.y;
        vertex.UvMin = uvBox.Min;
        vertex.UvMax = uvBox.Max;
    }
}

}

float UIFastOutline::ScreenFactor(Vec2 screenSize)
{
    // The smaller ratio decides: 1080 x 2400 gives 100 and 125 hundredths, so the factor is 1.
    const Vec2 hundredths = glm::trunc(screenSize * 100.F / Vec2(1080, 1920));
    return std::min(hundredths.x, hundredths.y) / 100;
}

void UIFastOutline::ModifyMesh(std::vector<UIVertex>& vertices)
{
    ProcessVertices(vertices, DrawnWidth());
}

void UIFastOutline::ProcessVertices(std::span<UIVertex> vertices, float width)
{
    for (size_t i = 0; i + 3 <= vertices.size(); i += 3)
        Expand(vertices.subspan(i).first<3>(), width);
}

}

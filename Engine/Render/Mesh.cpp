/*
 * Builds lists of triangles and cuts them along a line. AddQuad only appends vertices; the EndRun
 * that follows gives them a picture, so a quad without one belongs to no run.
 */
#include "Engine/Render/Mesh.h"

#include <glm/geometric.hpp>

namespace Engine
{

void Mesh::Clear()
{
    Vertices.clear();
    Runs.clear();
}

void Mesh::AddQuad(const Rect& rect, const Rect& uv, Color32 tint, const Affine& place)
{
    const UIVertex bottomLeft{place * rect.Min, tint, uv.Min};
    const UIVertex topLeft{place * Vec2(rect.Min.x, rect.Max.y), tint, {uv.Min.x, uv.Max.y}};
    const UIVertex topRight{place * rect.Max, tint, uv.Max};
    const UIVertex bottomRight{place * Vec2(rect.Max.x, rect.Min.y), tint, {uv.Max.x, uv.Min.y}};

    // Each triangle's right angle is its second vertex, which mesh effects rely on.
    Vertices.insert(Vertices.end(), {bottomLeft, topLeft, topRight, topRight, bottomRight, bottomLeft});
}

void Mesh::EndRun(const Picture* picture, Blend blend, float fieldRange)
{
    // A run stores only its end and begins where the one before it ended. After two quads End is
    // 12; one more quad makes the next run cover vertices 12 to 17.
    Runs.push_back({picture, Vertices.size(), blend, fieldRange});
}

std::vector<UIVertex> CutTriangles(const std::vector<UIVertex>& triangles, Vec2 pointOnLine, Vec2 normal)
{
    std::vector<UIVertex> kept;
    std::vector<UIVertex> polygon;
    for (size_t first = 0; first + 3 <= triangles.size(); first += 3)
    {
        polygon.clear();
        for (size_t i = 0; i < 3; ++i)
        {
            const UIVertex& from = triangles[first + i];
            const UIVertex& to = triangles[first + (i + 1) % 3];
            const float fromSide = glm::dot(from.Position - pointOnLine, normal);
            const float toSide = glm::dot(to.Position - pointOnLine, normal);
            if (fromSide > 0)
                polygon.push_back(from);
            if ((fromSide > 0) != (toSide > 0))
            {
                // Exactly one of the two sides is positive here, so the divisor cannot be zero.
                // Sides of 3 and -1 give 0.75. The normal's length cancels out, so it need not be
                // 1.
                const float t = fromSide / (fromSide - toSide);
                polygon.push_back({Lerp(from.Position, to.Position, t), from.Tint, Lerp(from.Uv, to.Uv, t)});
            }
        }
        // With one corner cut off, four points remain and make two triangles; with two cut off,
        // three remain and make one.
        for (size_t i = 2; i < polygon.size(); ++i)
            kept.insert(kept.end(), {polygon[0], polygon[i - 1], polygon[i]});
    }
    return kept;
}

}

#pragma once

#include "Engine/Render/Pixels.h"

namespace Engine
{

enum class Blend
{
    Normal,
    Add
};

struct UIVertex
{
    Vec2 Position{0, 0};
    Color32 Tint;

    /// In the picture, from its bottom left corner (0, 0) to its top right (1, 1).
    Vec2 Uv{0, 0};

    /// The second and third channels: the corners of the part of the picture that a shader should keep to.
    Vec2 UvMin{0, 0};
    Vec2 UvMax{1, 1};
};

/// A list of triangles, in runs that each show one picture.
struct Mesh
{
    struct Run
    {
        const Picture* Shows = nullptr; ///< Null is plain white.
        size_t End = 0;                 ///< One past its last vertex.
        Blend Blending = Blend::Normal;

        /// Of a glyph, whose picture is a distance field: how many units the field's values span. 0 for others.
        float FieldRange = 0;
    };

    static constexpr Rect WholePicture{{0, 0}, {1, 1}};

    std::vector<UIVertex> Vertices;
    std::vector<Run> Runs;

    void Clear();

    /// Adds six vertices, which belong to the run that is ended next.
    void AddQuad(const Rect& rect, const Rect& uv, Color32 tint, const Affine& place = {});

    /// Says what the vertices since the last run show.
    void EndRun(const Picture* picture, Blend blend = Blend::Normal, float fieldRange = 0);
};

/// The parts of the triangles that lie on the side of a line to which `normal` points.
std::vector<UIVertex> CutTriangles(const std::vector<UIVertex>& triangles, Vec2 pointOnLine, Vec2 normal);

}

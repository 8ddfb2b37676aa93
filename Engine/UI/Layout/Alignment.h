#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Engine
{

/// Indexes a Vec2.
enum Axis
{
    AxisX,
    AxisY
};

/// A point of a rectangle, as fractions from its lower left corner. A layout writes two numbers, or one of "center",
/// "top", "bottom", "left", "right", "top-left", "top-right", "bottom-left" and "bottom-right".
struct Alignment
{
    Vec2 Point{0.5F, 0.5F};
};

/// Distances inward from a rectangle's edges. A layout writes "all", "sides top-and-bottom" or "left top right bottom".
struct Insets
{
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    /// At the lower left corner, and at the upper right one.
    Vec2 Low() const { return {Left, Bottom}; }
    Vec2 High() const { return {Right, Top}; }
    Vec2 Total() const { return Low() + High(); }
};

void ParseField(Alignment& field, std::string_view text, SceneObject& node);
void ParseField(Insets& field, std::string_view text, SceneObject& node);

}

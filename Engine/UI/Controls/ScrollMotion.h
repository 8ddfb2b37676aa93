#pragma once

#include "Engine/UI/Layout/Alignment.h"

#include <span>

/// How scrolled content moves, for every kind of scroll view. Bounds are in the viewport's space.
namespace Engine
{

enum class MovementType
{
    Unrestricted,
    Elastic,
    Clamped
};

std::span<const char* const> NamesOf(MovementType);

/// The content's bounds, grown away from its pivot until they are as large as the view.
Rect PadToView(const Rect& content, Vec2 pivot, const Rect& view);

/// The move that makes the content cover the view again; 0 while it does.
float KeepInsideOffset(const Rect& content, const Rect& view, Axis axis);

/// How much of an over-drag shows: the farther, the stiffer. It has the sign of `offset`.
float RubberDelta(float offset, float viewLength);

/// What is left of a velocity after coasting; one too slow to see is 0.
float Decelerate(float velocity, float ratePerSecond, float deltaTime);

/// Follows the speed of a drag, whose steps are uneven.
Vec2 TrackVelocity(Vec2 velocity, Vec2 moved, float deltaTime);

}

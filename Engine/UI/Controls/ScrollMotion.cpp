/*
 * Works out scroll bounds, corrections and speeds from its arguments alone, keeping nothing
 * between calls, so the caller applies each result and stores the velocity.
 */
#include "Engine/UI/Controls/ScrollMotion.h"

#include "Engine/Core/Numbers.h"

#include <array>
#include <cmath>
#include <glm/common.hpp>

namespace Engine
{

std::span<const char* const> NamesOf(MovementType)
{
    static constexpr std::array Names{"Unrestricted", "Elastic", "Clamped"};
    return Names;
}

Rect PadToView(const Rect& content, Vec2 pivot, const Rect& view)
{
    // Content 60 long in a view of 100 with pivot 0.25 misses 40: 10 is added at the low end and
    // 30 at the high end.
    const Vec2 missing = glm::max(view.Size() - content.Size(), Vec2(0, 0));
    return {content.Min - missing * pivot, content.Max + missing * (1.0F - pivot)};
}

float KeepInsideOffset(const Rect& content, const Rect& view, Axis axis)
{
    constexpr float Rounding = 0.001F;
    if (const float offset = view.Min[axis] - content.Min[axis]; offset < -Rounding)
        return offset;
    const float offset = view.Max[axis] - content.Max[axis];
    return offset > Rounding ? offset : 0;
}

float RubberDelta(float offset, float viewLength)
{
    // An offset of 100 in a view of 100 gives a stretch of 0.55 and a result of about 35.5. The
    // result approaches the view's length but does not pass it.
    const auto stretch = static_cast<float>(Ratio(std::abs(offset) * 0.55, viewLength));
    return std::copysign((1 - 1 / (stretch + 1)) * viewLength, offset);
}

float Decelerate(float velocity, float ratePerSecond, float deltaTime)
{
    // The power makes two half steps slow the content as much as one whole step, whatever the
    // frame rate.
    velocity *= std::pow(ratePerSecond, deltaTime);
    return std::abs(velocity) < 1 ? 0 : velocity;
}

Vec2 TrackVelocity(Vec2 velocity, Vec2 moved, float deltaTime)
{
    // A frame without time keeps the old velocity, since the division needs a step above 0.
    return deltaTime > 0 ? Lerp(velocity, moved / deltaTime, deltaTime * 10) : velocity;
}

}

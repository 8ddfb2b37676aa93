/*
 * Does the arithmetic for vectors, damped motion, boxes, affine mappings and colours. A product of
 * mappings applies the right one first, and colours pass between bytes and floats of 0 to 1.
 */
#include "Engine/Core/Maths.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace Engine
{

float Length(Vec2 vector)
{
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

bool IsZero(Vec2 vector)
{
    // Compares the squared length, so the limit is a length of 0.00001.
    return vector.x * vector.x + vector.y * vector.y < 1e-10F;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    // The exact solution of x'' = -2w x' - w^2 x over one step.
    const float w = 2 / std::max(smoothTime, 1e-4F);
    const float offset = current - target;
    // From 0 towards 10 at rest, with a smoothTime of 1 and a step of 0.5: w is 2, offset -10,
    // slope -20 and decay about 0.368. That makes next about -7.36, so the answer is 2.64 and the
    // velocity 7.36.
    const float slope = velocity + w * offset;
    const float decay = std::exp(-w * deltaTime);
    const float next = (offset + slope * deltaTime) * decay;
    // The offset changes sign when a fast start carries the step past the target; the motion then
    // ends exactly there, at rest.
    const bool overshot = next * offset < 0;
    velocity = overshot ? 0 : (velocity - w * slope * deltaTime) * decay;
    return overshot ? target : target + next;
}

bool Rect::Contains(Vec2 point) const
{
    // The lower edges belong to the box and the upper ones do not, so boxes side by side share no
    // point.
    return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y;
}

Rect Rect::Intersection(const Rect& other) const
{
    // Boxes that do not meet give a Max below Min, which IsEmpty reports: 0..1 and 3..4 give 3..1.
    return {{std::max(Min.x, other.Min.x), std::max(Min.y, other.Min.y)},
            {std::min(Max.x, other.Max.x), std::min(Max.y, other.Max.y)}};
}

Rect Rect::Including(Vec2 point) const
{
    return {{std::min(Min.x, point.x), std::min(Min.y, point.y)}, {std::max(Max.x, point.x), std::max(Max.y, point.y)}};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale)
{
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const Vec2 axis{std::cos(radians), std::sin(radians)};
    return {axis * scale.x, Vec2(-axis.y, axis.x) * scale.y, position};
}

Affine Affine::operator*(const Affine& inner) const
{
    // The axes are directions, so the outer origin is added only to the inner origin.
    return {X * inner.X.x + Y * inner.X.y, X * inner.Y.x + Y * inner.Y.y, *this * inner.Origin};
}

Rect Affine::operator*(const Rect& rect) const
{
    // A turn can make any corner the outermost. The box starts at a mapped corner, because a
    // default one would draw in the point 0,0.
    const Vec2 first = *this * rect.Min;
    return Rect{first, first}
        .Including(*this * rect.Max)
        .Including(*this * Vec2(rect.Min.x, rect.Max.y))
        .Including(*this * Vec2(rect.Max.x, rect.Min.y));
}

Affine Affine::Inverse() const
{
    const float determinant = X.x * Y.y - X.y * Y.x;
    // A determinant that is zero, subnormal or not finite gives the factor 0, which turns both
    // axes to zero.
    const float factor = std::isnormal(determinant) ? 1 / determinant : 0;
    Affine inverse{Vec2(Y.y, -X.y) * factor, Vec2(-Y.x, X.x) * factor};
    // The inverse's own origin is still 0 here, so only its axes act on the negated origin.
    inverse.Origin = inverse * -Origin;
    return inverse;
}

Color Color::Parse(std::string_view text)
{
    uint32_t value = 0;
    const bool shaped = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
    if (!shaped || std::from_chars(text.begin() + 1, text.end(), value, 16).ptr != text.end())
        throw Error(Format("\"{0}\" is not a colour", text));
    // Without alpha digits the colour is opaque: "#102030" becomes 0x102030FF.
    if (text.size() == 7)
        value = value << 8 | 0xFF;
    const auto channel = [value](int shift) { return static_cast<uint8_t>(value >> shift); };
    return FromBytes({channel(24), channel(16), channel(8), channel(0)});
}

Color Color::FromBytes(Color32 bytes)
{
    return {bytes.R / 255.F, bytes.G / 255.F, bytes.B / 255.F, bytes.A / 255.F};
}

Color32 Color::ToBytes() const
{
    // Rounding, not truncating, brings bytes from FromBytes back unchanged. Saturate limits the
    // rest: 1.5 gives 255.
    const auto byte = [](float channel) { return Saturate<uint8_t>(std::nearbyint(channel * 255)); };
    return {byte(R), byte(G), byte(B), byte(A)};
}

}

#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string_view>

namespace Engine
{

using Vec2 = glm::vec2;

/// The game's screen, whatever the window's size. Its origin is the middle, and y is up.
inline constexpr Vec2 ScreenSize{720, 1280};
inline constexpr float ScreenUnitsPerWorldUnit = 128;

float Length(Vec2 vector);

/// Too short to have a direction.
bool IsZero(Vec2 vector);

/// `t` is clamped to 0..1.
template <class T>
T Lerp(T from, T to, float t)
{
    return from + (to - from) * (t < 0 ? 0 : t > 1 ? 1 : t);
}

/// One step of a critically damped approach that takes about `smoothTime` seconds and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

struct Rect
{
    Vec2 Min{0, 0};
    Vec2 Max{0, 0};

    bool operator==(const Rect&) const = default;

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5F; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    bool Contains(Vec2 point) const;
    Rect Intersection(const Rect& other) const;
    Rect Including(Vec2 point) const;
};

/// Takes points from one space to another: the images of the two axes and of the origin.
struct Affine
{
    Vec2 X{1, 0};
    Vec2 Y{0, 1};
    Vec2 Origin{0, 0};

    /// Scales, then turns anticlockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 operator*(Vec2 point) const { return X * point.x + Y * point.y + Origin; }
    Affine operator*(const Affine& inner) const;

    /// The box around the rectangle's four corners.
    Rect operator*(const Rect& rect) const;

    /// A mapping that is scaled to nothing has no inverse; it then takes every point to the origin.
    Affine Inverse() const;
};

struct Color32
{
    uint8_t R = 255, G = 255, B = 255, A = 255;

    bool operator==(const Color32&) const = default;
};

/// Channels from 0 to 1, not premultiplied. White by default.
struct Color
{
    float R = 1, G = 1, B = 1, A = 1;

    /// "#rrggbb" or "#rrggbbaa"; throws on anything else.
    static Color Parse(std::string_view text);
    static Color FromBytes(Color32 bytes);
    Color32 ToBytes() const;

    Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    bool operator==(const Color&) const = default;
    Color operator+(Color other) const { return {R + other.R, G + other.G, B + other.B, A + other.A}; }
    Color operator-(Color other) const { return {R - other.R, G - other.G, B - other.B, A - other.A}; }
    Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
};

}

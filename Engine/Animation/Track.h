#pragma once

#include "Engine/Assets/Markup.h"
#include "Engine/Core/Maths.h"
#include "Engine/Tween/Ease.h"

#include <optional>

namespace Engine
{

/// What a track changes.
enum class TrackKey
{
    Position,
    Rotation,
    Scale,
    Alpha,
    Color,
};

/// The keyed values of one property over time, for rigs and clips alike.
class Track
{
public:
    /// From a <Track>; its target is the caller's to read. Throws a MarkupError.
    explicit Track(const Markup& element);

    TrackKey Key() const { return m_key; }

    /// Use the one that suits the key. Outside the keys the first or the last value holds.
    float NumberAt(double time) const { return ColorAt(time).R; }
    Vec2 VectorAt(double time) const;
    Color ColorAt(double time) const;

private:
    struct Frame
    {
        double Time;
        Color Value; ///< A number or a vector fills the first channels.
    };

    Color ParseValue(std::string_view text) const;

    TrackKey m_key = TrackKey::Position;
    std::optional<Ease> m_ease = Ease::Linear; ///< None: the value steps from key to key.
    std::vector<Frame> m_frames;
};

/// The element's "duration", which must be above 0.
double ReadDuration(const Markup& element);

/// Throws a MarkupError for the first attribute that is none of these.
void AllowAttributes(const Markup& element, std::initializer_list<std::string_view> names);

}

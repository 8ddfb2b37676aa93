/*
 * Reads a track's timed keys and finds the value at a given time. Each value is stored as a Color,
 * whatever the track's kind, so one interpolation in ColorAt serves them all; a vector travels in
 * R and G and VectorAt takes it out again. The two functions at the end are shared checks for the
 * readers of clips and rigs.
 */
#include "Engine/Animation/Track.h"

#include "Engine/Scene/Fields.h"

#include <algorithm>
#include <array>

namespace Engine
{

Track::Track(const Markup& element)
{
    Located(element.Where, [&] {
        // The position in this list is cast to TrackKey, so both must keep the same order.
        constexpr std::array Keys{"pos", "rot", "scale", "alpha", "color"};
        m_key = static_cast<TrackKey>(IndexOfName(Keys, element.Require("key")));
        // "Step" is not an Ease but the lack of one: ColorAt then holds each value until the next
        // key.
        if (const auto* ease = element.Find("ease"); ease && ease->Value == "Step")
            m_ease.reset();
        else if (ease)
            m_ease = static_cast<Ease>(IndexOfName(NamesOf(Ease::Linear), ease->Value));

        // Reads text such as "0: 1; 0.5: 2" as two keys. A semicolon at the end does no harm.
        for (const std::string& frame : Split(Trim(element.Text), ';', EmptyPieces::Skip))
        {
            const auto halves = Split(frame, ':');
            if (halves.size() != 2)
                throw Error(Format("\"{0}\" is not \"time: value\"", Trim(frame)));
            m_frames.push_back({ParseDouble(halves[0]), ParseValue(Trim(halves[1]))});
        }
        // Equal times pass, and make a jump: from that moment on the later key counts.
        if (m_frames.empty() || !std::ranges::is_sorted(m_frames, {}, &Frame::Time))
            throw Error("a track needs keys in the order of their times");
    });
}

Color Track::ParseValue(std::string_view text) const
{
    if (m_key == TrackKey::Color)
        return Color::Parse(text);
    if (m_key == TrackKey::Rotation || m_key == TrackKey::Alpha)
        return {ParseFloat(text)};
    const Vec2 vector = ParseVec2(text);
    return {vector.x, vector.y};
}

Vec2 Track::VectorAt(double time) const
{
    const Color value = ColorAt(time);
    return {value.R, value.G};
}

Color Track::ColorAt(double time) const
{
    // Finds the first key after the time. Before the first key its value holds, and after the last
    // key that one's.
    const auto next = std::ranges::upper_bound(m_frames, time, {}, &Frame::Time);
    if (next == m_frames.begin())
        return next->Value;
    const Frame& last = *std::prev(next);
    if (next == m_frames.end() || !m_ease)
        return last.Value;

    // Not Lerp, which would cut off the eases that overshoot.
    const double share = Evaluate(*m_ease, (time - last.Time) / (next->Time - last.Time));
    // With keys 10 at time 0 and 20 at time 2, time 0.5 gives a linear share of 0.25 and so 12.5.
    // The divisor above cannot be 0, as the next key lies strictly after the time and the last one
    // does not.
    return last.Value + (next->Value - last.Value) * static_cast<float>(share);
}

double ReadDuration(const Markup& element)
{
    const auto seconds = TryParseDouble(element.Require("duration"));
    // Zero must not pass: looping players take the remainder by the duration or subtract it until
    // the time fits.
    if (!seconds || *seconds <= 0)
        throw MarkupError(element.Where, "the duration must be a number above 0");
    return *seconds;
}

// Makes a misspelt attribute an error at its own line, where it would otherwise be ignored without
// a word.
void AllowAttributes(const Markup& element, std::initializer_list<std::string_view> names)
{
    for (const Markup::Attribute& attribute : element.Attributes)
    {
        if (std::ranges::find(names, attribute.Name) == names.end())
            throw MarkupError(attribute.Where, Format("unknown attribute \"{0}\"", attribute.Name));
    }
}

}

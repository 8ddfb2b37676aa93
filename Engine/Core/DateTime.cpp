/*
 * Converts between local calendar fields, Unix seconds and a count of ticks, which is all that a
 * moment stores. Calendar work takes the moment apart, changes the fields and lets mktime put them
 * together; spans of seconds work on the ticks directly. Results pass through FromFileTime, which
 * keeps them in range.
 */
#include "Engine/Core/DateTime.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Numbers.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fmt/core.h>

namespace Engine
{
namespace
{

constexpr int64_t TicksPerSecond = 10'000'000;
constexpr int64_t SecondsBeforeUnixEpoch = 11'644'473'600;
constexpr int64_t LastTick = 2'650'467'743'999'999'999;
// More than the days between the years 1601 and 9999, so the limit cuts no useful span, yet keeps
// the day field from overflowing.
constexpr int LongestSpanInDays = 4'000'000;

/// Fields beyond their range carry over, as the 32nd of January does.
DateTime FromLocalParts(const DateTime::Parts& parts)
{
    // The -1 lets mktime find out whether daylight saving time holds on that date.
    std::tm fields{.tm_sec = parts.Second,
                   .tm_min = parts.Minute,
                   .tm_hour = parts.Hour,
                   .tm_mday = parts.Day,
                   .tm_mon = parts.Month - 1,
                   .tm_year = parts.Year - 1900,
                   .tm_isdst = -1};
    return DateTime::FromUnixSeconds(static_cast<double>(std::mktime(&fields)));
}

std::chrono::year_month_day DayOf(const DateTime::Parts& parts)
{
    return std::chrono::year(parts.Year) / parts.Month / parts.Day;
}

}

DateTime DateTime::Local(int year, int month, int day, int hour, int minute, int second)
{
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    const Parts parts{year, month, day, hour, minute, second};
    // The ranges are tested first, because chrono's month and day hold only small values. Then
    // ok() rejects days such as the 30th of February.
    if (!within(year, 1601, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !DayOf(parts).ok() ||
        !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59))
        throw Error(fmt::format("{}-{}-{} {}:{}:{} is not a date", year, month, day, hour, minute, second));
    return FromLocalParts(parts);
}

DateTime DateTime::FromUnixSeconds(double seconds)
{
    return FromFileTime(SecondsBeforeUnixEpoch * TicksPerSecond).AddSeconds(seconds);
}

// Clamps instead of failing: a negative count becomes 0.
DateTime DateTime::FromFileTime(int64_t ticks)
{
    DateTime moment;
    moment.m_ticks = std::clamp<int64_t>(ticks, 0, LastTick);
    return moment;
}

double DateTime::ToUnixSeconds() const
{
    return SecondsSince(FromUnixSeconds(0));
}

DateTime::Parts DateTime::LocalParts() const
{
    // The division drops the fraction of a second, so callers that need it must add it back.
    const std::time_t seconds = m_ticks / TicksPerSecond - SecondsBeforeUnixEpoch;
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour,
            fields.tm_min,         fields.tm_sec,     fields.tm_wday};
}

std::string DateTime::ToString() const
{
    const Parts at = LocalParts();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", at.Year, at.Month, at.Day, at.Hour, at.Minute, at.Second);
}

// An hour past 23 carries over: 25 gives 1 o'clock on the next day.
DateTime DateTime::Date(int hour) const
{
    const Parts parts = LocalParts();
    return FromLocalParts({parts.Year, parts.Month, parts.Day, hour, 0, 0});
}

DateTime DateTime::AddSeconds(double seconds) const
{
    // Whole seconds apart from the rest, or a long span would lose ticks.
    const double whole = std::trunc(seconds);
    // Just over the full range in seconds. Clamping to it before the multiplication keeps the sum
    // within 64 bits. For 1.25 s, the whole part adds 10,000,000 ticks and the rest 2,500,000.
    constexpr int64_t Longest = LastTick / TicksPerSecond + 1;
    return FromFileTime(m_ticks + std::clamp(ToLong(whole), -Longest, Longest) * TicksPerSecond +
                        ToLong(std::round((seconds - whole) * TicksPerSecond)));
}

DateTime DateTime::AddDays(int days) const
{
    Parts parts = LocalParts();
    parts.Day += std::clamp(days, -LongestSpanInDays, LongestSpanInDays);
    // The parts end at whole seconds, so the remaining ticks are added again.
    return FromFileTime(FromLocalParts(parts).m_ticks + m_ticks % TicksPerSecond);
}

int DateTime::DaysSince(DateTime earlier) const
{
    using std::chrono::sys_days;
    // Compares dates, not hours: from 23:59 to 00:01 is one day.
    return static_cast<int>((sys_days(DayOf(LocalParts())) - sys_days(DayOf(earlier.LocalParts()))).count());
}

double DateTime::SecondsSince(DateTime earlier) const
{
    return static_cast<double>(m_ticks - earlier.m_ticks) / TicksPerSecond;
}

}

#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace Engine
{

/// A moment, read on the local calendar. Seconds are real ones, and days are calendar days however long they last.
/// Moments stop at the years 1601 and 9999, so that no saved number can overflow.
class DateTime
{
public:
    struct Parts
    {
        int Year, Month, Day, Hour, Minute, Second;
        int DayOfWeek; ///< Sunday is 0.
    };

    DateTime() = default;

    /// A local date and time; throws when the calendar has no such day or time.
    static DateTime Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(double seconds);

    /// File times count 100 ns ticks since 1601.
    static DateTime FromFileTime(int64_t ticks);
    int64_t ToFileTime() const { return m_ticks; }
    double ToUnixSeconds() const;

    Parts LocalParts() const;

    /// "2027-01-04T10:00:00".
    std::string ToString() const;

    /// The midnight at which this day began, or its full hour `hour`.
    DateTime Date(int hour = 0) const;

    DateTime AddSeconds(double seconds) const;

    /// The same time of day, so many days on.
    DateTime AddDays(int days) const;

    /// The midnights between the two; negative when `earlier` is later.
    int DaysSince(DateTime earlier) const;
    double SecondsSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;

private:
    int64_t m_ticks = 0;
};

}

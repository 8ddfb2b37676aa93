/*
 * Works out day boundaries, elapsed days and weekdays from the clock and from stamps stored as
 * file times.
 */
#include "Game/Data/Rollover.h"

#include "Engine/Core/Clock.h"

namespace Game::inline Data::Rollover
{

DateTime Midnight(bool isInLine)
{
    return Now().AddSeconds(isInLine ? 3600 : 0).Date();
}

DateTime SixClock()
{
    return Now().Date(6);
}

bool IsNewStoresStamp(int64_t stamp)
{
    return stamp == SixClock().AddDays(1).ToFileTime();
}

int WholeDays(int64_t stamp, DateTime moment)
{
    const DateTime since = DateTime::FromFileTime(stamp);
    const int midnights = moment.DaysSince(since);
    // From Monday 18:00 to Wednesday 10:00 two midnights pass, but Wednesday 18:00 is still ahead,
    // so the result is 1.
    return since.AddDays(midnights) <= moment ? midnights : midnights - 1;
}

int DayNumber(int64_t stamp)
{
    return Now().DaysSince(DateTime::FromFileTime(stamp)) + 1;
}

int DaysSinceMonday(DateTime day)
{
    // DayOfWeek starts with Sunday as 0: Sunday gives 6 % 7 = 6 and Monday 7 % 7 = 0.
    return (day.LocalParts().DayOfWeek + 6) % 7;
}

bool CrossesMonday(DateTime day, int days)
{
    // For a Wednesday, 2 days reach back to Tuesday (2 < 2 fails), while 3 include the Monday.
    return DaysSinceMonday(day) < days;
}

}

/*
 * Compares calendar days by their number since 1970 and measures the time to the next 06:00.
 */
#include "Game/Utility/Days.h"

#include "Engine/Core/Clock.h"

#include <chrono>

namespace Game::inline Utility
{
namespace
{

int64_t UtcDay(int64_t unixSeconds)
{
    // Division rounds toward zero, so a time before 1970 with a remainder needs one day less:
    // second -1 belongs to day -1, not day 0.
    constexpr int64_t SecondsPerDay = 86'400;
    return unixSeconds / SecondsPerDay - (unixSeconds % SecondsPerDay < 0 ? 1 : 0);
}

}

bool CommonUtils::IsSameDay(int64_t srcTime, int64_t dstTime)
{
    return UtcDay(srcTime) == UtcDay(dstTime);
}

bool CommonUtils::IsSameDay(int64_t srcTime, DateTime dstTime)
{
    const DateTime::Parts local = dstTime.LocalParts();
    // The local year, month and day become a day number with no shift between time zones.
    const std::chrono::sys_days date = std::chrono::year(local.Year) / local.Month / local.Day;
    return UtcDay(srcTime) == date.time_since_epoch().count();
}

double CommonUtils::GetSixEndTime()
{
    const DateTime now = Now();
    // At 05:00 this gives 3600 seconds; at 07:00 today's six has passed, and tomorrow's is 82800
    // away.
    const DateTime six = now.Date(6);
    return (now < six ? six : six.AddDays(1)).SecondsSince(now);
}

}

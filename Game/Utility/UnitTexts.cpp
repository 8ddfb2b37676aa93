/*
 * Formats durations and prices for display. The durations share one count of whole minutes, with
 * negative times read as zero, so an expired timer shows zeros.
 */
#include "Game/Utility/UnitTexts.h"

#include "Engine/Core/Numbers.h"
#include "Game/Configs/GameConfigManager.h"

#include <fmt/format.h>

namespace Game::inline Utility::CommonUtils
{
namespace
{

constexpr int64_t MinutesADay = int64_t{24} * 60;

int64_t WholeMinutes(double seconds)
{
    return std::max<int64_t>(ToLong(seconds), 0) / 60;
}

// Hours wrap at 24, so whole days are dropped here and the caller has to show them.
std::string HoursAndMinutes(int64_t minutes)
{
    return fmt::format("{:02}{}{:02}{}", minutes / 60 % 24, Word("Hour"), minutes % 60, Word("Minute"));
}

}

std::string TimeLeftText(double seconds)
{
    const int64_t minutes = WholeMinutes(seconds);
    return minutes < MinutesADay ? HoursAndMinutes(minutes) : DaysLeftText(seconds);
}

std::string DaysLeftText(double seconds)
{
    const int64_t minutes = WholeMinutes(seconds);
    return fmt::format("{:02}{}{}", minutes / MinutesADay, Word("Day"), HoursAndMinutes(minutes));
}

// Hours do not wrap: 90061 seconds gives "25:01:01".
std::string ClockText(double seconds)
{
    return fmt::format("{:02}:{}", WholeMinutes(seconds) / 60, MinutesAndSeconds(seconds));
}

std::string MinutesAndSeconds(double seconds)
{
    return fmt::format("{:02}:{:02}", WholeMinutes(seconds) % 60, std::max<int64_t>(ToLong(seconds), 0) % 60);
}

std::string DaysAndClockText(double seconds)
{
    const int64_t days = WholeMinutes(seconds) / MinutesADay;
    // Whole days are taken off first, so 90061 seconds leaves 3661 and the clock reads "01:01:01"
    // after one day.
    const std::string clock = ClockText(seconds - static_cast<double>(days * MinutesADay * 60));
    return days > 0 ? fmt::format("{:02}{}{}", days, Word("Day"), clock) : clock;
}

std::string PriceText(double hundredths, std::string_view gap)
{
    // An amount of 499 is shown as 4.99.
    return fmt::format("{}{}{}", Word("Money"), gap, ToText(hundredths / 100));
}

}

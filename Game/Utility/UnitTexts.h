#pragma once

#include "Game/Namespaces.h"

#include <string>
#include <string_view>

/// Times and prices with their units.
namespace Game::inline Utility::CommonUtils
{

/// "03h 07m", and from a whole day on "01d 02h 05m". A negative time reads as none.
std::string TimeLeftText(double seconds);

/// With the days even when there are none.
std::string DaysLeftText(double seconds);

/// "07:05:09", and "05:09" within the hour. A negative time reads as none.
std::string ClockText(double seconds);
std::string MinutesAndSeconds(double seconds);

/// "07:05:09", and from a whole day on "01d 01:00:00".
std::string DaysAndClockText(double seconds);

/// A price in hundredths: "$4.99", with `gap` after the currency.
std::string PriceText(double hundredths, std::string_view gap = "");

}

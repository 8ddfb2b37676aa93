#pragma once

#include "Engine/Core/DateTime.h"
#include "Game/Namespaces.h"

namespace Game::inline Utility::CommonUtils
{

/// Seconds since 1970 are read on the UTC calendar, a DateTime on the local one.
bool IsSameDay(int64_t srcTime, int64_t dstTime);
bool IsSameDay(int64_t srcTime, DateTime dstTime);

/// The seconds until it is next 06:00; at 06:00 itself, until tomorrow's.
double GetSixEndTime();

}

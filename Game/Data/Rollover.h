#pragma once

#include "Engine/Core/DateTime.h"
#include "Game/Namespaces.h"

/// The two boundaries of the game's day, on the local calendar.
namespace Game::inline Data::Rollover
{

/// The midnight that a day cross stands for. The running clock may fire a little early, so it looks an hour ahead.
DateTime Midnight(bool isInLine);

/// 06:00 of today's date, also while it is still to come. A store's day stamp is its file time.
DateTime SixClock();

/// Whether a day stamp is tomorrow's 06:00, which a store made today carries until that day begins: its counts then
/// still belong to today.
bool IsNewStoresStamp(int64_t stamp);

/// How often the stamp's time of day has come round by `moment`; 0 or less for a stamp in the future.
int WholeDays(int64_t stamp, DateTime moment);

/// 1 on the stamp's date, 2 from the next midnight on.
int DayNumber(int64_t stamp);

/// 0 on a Monday, 6 on a Sunday.
int DaysSinceMonday(DateTime day);

/// Whether a Monday is among the `days` days that end with `day`.
bool CrossesMonday(DateTime day, int days);

}

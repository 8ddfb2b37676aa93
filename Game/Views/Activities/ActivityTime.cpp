/*
 * Works out the time left of the seven-day challenge and words it for the activity screens.
 */
#include "Game/Views/Activities/ActivityTime.h"

#include "Engine/Core/Clock.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/Activities/ActivityInfo.h"
#include "Game/Data/GameDataManager.h"

#include <fmt/format.h>

namespace Game::inline Views
{

double ChallengeSecondsLeft()
{
    const int64_t beginTime =
        Player().ActivityInfo->ActivityList.At(static_cast<int>(ActivityType::SevenChallenge)).BeginTime;
    const DateTime begin = DateTime::FromFileTime(beginTime);
    // A start of zero or less counts as not begun, just like one that is still to come.
    if (beginTime <= 0 || Now() < begin)
        return 0;
    return begin.AddDays(ToInt(ConstDouble("SEVENCHALLENGE_LAST_TIME"))).SecondsSince(Now());
}

std::string ActivityTimeText(double seconds)
{
    // 90,000 seconds make 1,500 minutes, shown as one day with the odd hour dropped; 18,420
    // seconds make 307 minutes, shown as "05:07".
    const int minutes = ToInt(seconds / 60);
    if (const int days = minutes / (24 * 60); days > 0)
        return fmt::format("{:02}{}", days, Word("Day"));
    return fmt::format("{:02}:{:02}", minutes / 60, minutes % 60);
}

}

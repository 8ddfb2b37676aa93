/*
 * Carries the stores over midnight and 06:00. DayCross and SixClockCross walk RolloverOrder, hand
 * the number of days crossed to each store found, and then run the weekly reset if a Monday was
 * crossed. The two CatchUp methods compare the stamps kept in LevelInfo with the clock at startup
 * and call the matching crossing for days missed.
 */
#include "Game/Data/GameDataManager.h"

#include "Engine/Core/Clock.h"
#include "Game/Data/Progress/LevelInfo.h"
#include "Game/Data/Quests/QuestInfo.h"
#include "Game/Data/Rollover.h"
#include "Game/Data/Shops/ShopDataInfo.h"

namespace Game::inline Data
{
namespace
{

/// LevelInfo is first because it moves the stamps on.
constexpr std::string_view RolloverOrder[] = {
    "LevelInfo",    "RoleInfo",      "GuideInfo",    "GearInfo",   "BookInfo",      "QuestInfo",
    "MainLineInfo", "DailyTaskInfo", "BlessInfo",    "TraitInfo",  "RelicInfo",     "PropLevelInfo",
    "SkillInfo",    "PartnerInfo",   "ShopInfo",     "TalentInfo", "InstituteInfo", "MineInfo",
    "PassInfo",     "ActivityInfo",  "ShopDataInfo", "FundsInfo",  "CardInfo",      "MailBoxInfo"};

void CountWeeklySign()
{
    Player().QuestInfo->QuestAdd(QuestActiveId::WeeklySign, 1);
}

}

void GameDataManager::DayCross(int offsetDay, bool isInLine)
{
    for (const std::string_view name : RolloverOrder)
    {
        // A name that has no store is skipped.
        if (const Checked<GameData> store = FindGameData(name))
            store->DayCross(offsetDay, isInLine);
    }
    // The weekly part comes after the loop, so QuestInfo and ShopDataInfo have had their daily
    // crossing before their weekly one.
    if (Rollover::CrossesMonday(Rollover::Midnight(isInLine), offsetDay))
    {
        QuestInfo->WeekCross();
        CountWeeklySign();
        ShopDataInfo->WeekCross();
    }
}

void GameDataManager::SixClockCross(int offsetDay, bool isInLine)
{
    for (const std::string_view name : RolloverOrder)
    {
        if (const Checked<GameData> store = FindGameData(name))
            store->SixClockCross(offsetDay, isInLine);
    }
    if (Rollover::CrossesMonday(Rollover::SixClock(), offsetDay))
    {
        QuestInfo->SixClockWeekCross();
        CountWeeklySign();
        ShopDataInfo->SixClockWeekCross();
    }
}

void GameDataManager::CatchUpDays()
{
    const DateTime midnight = Now().Date();
    // No stamp yet means a player's first start: today's midnight becomes the stamp and no
    // crossing is run.
    if (LevelInfo->LastAdRecoverTime() <= 0)
    {
        LevelInfo->SetLastAdRecoverTime(midnight.ToFileTime());
        CountWeeklySign();
    }
    else if (const int days = Rollover::WholeDays(LevelInfo->LastAdRecoverTime(), midnight); days >= 1)
        DayCross(days, false);
}

void GameDataManager::CatchUpSixClocks()
{
    if (LevelInfo->LastSixRecoverTime() <= 0)
    {
        const DateTime six = Rollover::SixClock();
        // The stamp must be a 06:00 already past. At 05:00 today's is still ahead, so yesterday's
        // is stored; at 07:00 it is today's.
        LevelInfo->SetLastSixRecoverTime((Now() >= six ? six : six.AddDays(-1)).ToFileTime());
    }
    else if (const int days = Rollover::WholeDays(LevelInfo->LastSixRecoverTime(), Now()); days >= 1)
        SixClockCross(days, false);
}

}

/*
 * Keeps the login rewards and the day they count from. Records are rebuilt from the config table
 * before a save is read over them, and a reward falls due by comparing its id with the day number.
 */
#include "Game/Data/Activities/SevenLoginInfo.h"

#include "Engine/Core/Clock.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/Rollover.h"
#include "Game/Utility/Unlocks.h"

#include <algorithm>

namespace Game::inline Data
{

void SevenLoginInfo::Initialize()
{
    ResetRecords();
    if (CommonUtils::GetLevelUnlockValue(Gate))
        Save();
}

void SevenLoginInfo::Deserialize(const JsonData& data)
{
    ResetRecords();
    GameData::Deserialize(data);
}

void SevenLoginInfo::ResetRecords()
{
    for (const auto& [id, reward] : Tables().GetSevenLoginConfigs())
        RewardList.Set(id, {id, false, &reward});
    // Today is the starting value, which a saved beginDay replaces.
    BeginDay = Now().Date().ToFileTime();
}

void SevenLoginInfo::MapJson(JsonFields& fields)
{
    // The rows sit beside beginDay in the same JSON object, named by their ids.
    MapRows(fields, RewardList);
    fields.Optional("beginDay", BeginDay);
}

int SevenLoginInfo::GetLoginDay() const
{
    return Rollover::DayNumber(BeginDay);
}

bool SevenLoginInfo::GetIsRedPoint() const
{
    // On day 3, the unclaimed rewards 1 to 3 are all due, so a missed day still shows.
    return CommonUtils::GetLevelUnlockValue(Gate) &&
           std::ranges::any_of(RewardList, [this](const auto& entry) { return IsDue(entry.second); });
}

}

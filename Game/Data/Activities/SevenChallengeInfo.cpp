/*
 * Tracks claims in the seven-day challenge and works out what can be claimed now. Initialize
 * builds the task and chest records from the config tables, and loading lays the saved claim flags
 * over them. Progress comes from QuestInfo and the current day from ActivityInfo, so neither is
 * stored here. The red-point methods all rest on the two CanClaim checks.
 */
#include "Game/Data/Activities/SevenChallengeInfo.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/Activities/ActivityInfo.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Quests/QuestInfo.h"
#include "Game/Utility/Unlocks.h"

#include <algorithm>

namespace Game::inline Data
{

void SevenChallengeInfo::Initialize()
{
    // The records point at the table's own rows rather than at copies.
    for (const auto& [id, chest] : Tables().GetSevenRewards())
        ChestRewardList.Set(id, {id, false, &chest});
    for (const auto& [id, task] : Tables().GetSevenChallenges())
        TaskList.Set(id, {id, false, Tables().GetQuest(task.Queset), &task});
}

void SevenChallengeInfo::Deserialize(const JsonData& data)
{
    // Must come first: a save holds only the claim flags, so the config rows have to be in place
    // from the tables.
    Initialize();
    GameData::Deserialize(data);
}

void SevenChallengeInfo::MapJson(JsonFields& fields)
{
    JsonObject tasks{[this](JsonFields& rows) { MapRows(rows, TaskList); }};
    JsonObject chests{[this](JsonFields& rows) { MapRows(rows, ChestRewardList); }};
    fields.Optional("taskList", tasks).Optional("chestRewardList", chests);
}

bool SevenChallengeInfo::CanClaim(const TaskData& task) const
{
    // GetDay is 0 until the activity begins, so raising Day to at least 1 keeps a task with Day 0
    // closed until then. A task of day 3 opens when GetDay reaches 3.
    return !task.IsGet && Player().QuestInfo->GetQuestSevenTaskCount(task.QuestConfig->Id) >= task.QuestConfig->Max &&
           Player().ActivityInfo->GetDay(ActivityType::SevenChallenge) >= std::max(task.SevenChallengeConfig->Day, 1);
}

bool SevenChallengeInfo::CanClaim(const ChestData& chest) const
{
    const auto isClaimed = [](const auto& entry) { return entry.second.IsGet; };
    // Counts claimed tasks, not merely finished ones: with Num 5, four claimed and one finished
    // but unclaimed leave the chest closed.
    return !chest.IsGet && std::ranges::count_if(TaskList, isClaimed) >= chest.Config->Num;
}

bool SevenChallengeInfo::GetIsRedPoint() const
{
    return CommonUtils::GetLevelUnlockValue(ActivityInfo::SevenChallengeGate) &&
           (GetChestRedPoint() ||
            std::ranges::any_of(TaskList, [this](const auto& entry) { return CanClaim(entry.second); }));
}

bool SevenChallengeInfo::GetChestRedPoint() const
{
    // Does not look at the gate; GetIsRedPoint does that before it calls this.
    return std::ranges::any_of(ChestRewardList, [this](const auto& entry) { return CanClaim(entry.second); });
}

void SevenChallengeInfo::GetTaskRedPoint(bool& isRedPoint, std::vector<int>& dayList) const
{
    dayList.clear();
    for (const auto& [id, task] : TaskList)
    {
        const int day = task.SevenChallengeConfig->Day;
        // Claimable tasks of days 1, 1 and 3 give the list 1, 3.
        if (CanClaim(task) && std::ranges::count(dayList, day) == 0)
            dayList.push_back(day);
    }
    isRedPoint = !dayList.empty();
}

}

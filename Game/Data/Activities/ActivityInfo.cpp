/*
 * Records the day on which each timed activity begins. ResetRecords makes a blank record per
 * schedule, and TryBegin stamps those whose gate is open. New players and later updates go through
 * BeginDueActivities, which also counts a quest, while loading stamps only activities that the
 * save does not know. GetDay then derives the day number from the stamp.
 */
#include "Game/Data/Activities/ActivityInfo.h"

#include "Engine/Core/Clock.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Quests/QuestInfo.h"
#include "Game/Data/Rollover.h"
#include "Game/Utility/Unlocks.h"

namespace Game::inline Data
{
namespace
{

struct Schedule
{
    int Gate;
    // Days from the day the gate is found open to the first day of the activity.
    int StartDelayDays;
};

/// By id, from 1.
constexpr Schedule Schedules[] = {{.Gate = ActivityInfo::SevenChallengeGate, .StartDelayDays = 0}};

bool TryBegin(ActivityData& activity)
{
    // Ids start at 1 and ResetRecords makes one per schedule, so id 1 reads index 0.
    const Schedule& schedule = Schedules[activity.Id - 1];
    if (activity.BeginTime > 0 || !CommonUtils::GetLevelUnlockValue(schedule.Gate))
        return false;
    // Date drops the time of day: with no delay, a gate found open at 15:00 gives that day's
    // 00:00, and day 2 starts at the next midnight.
    activity.BeginTime = Now().Date().AddDays(schedule.StartDelayDays).ToFileTime();
    return true;
}

}

void ActivityInfo::Initialize()
{
    ResetRecords();
    BeginDueActivities();
    Save();
}

void ActivityInfo::Deserialize(const JsonData& data)
{
    ResetRecords();
    for (auto& [id, activity] : ActivityList)
    {
        // Runs before the saved values are read and, unlike BeginDueActivities, counts no quest.
        if (!data.Find(ToText(id)))
            TryBegin(activity);
    }
    GameData::Deserialize(data);
    Save();
}

void ActivityInfo::ResetRecords()
{
    for (int id = 1; id <= std::ssize(Schedules); ++id)
        ActivityList.Set(id, {.Id = id});
}

void ActivityInfo::UpdateActivityInfo()
{
    if (BeginDueActivities())
        Save();
}

bool ActivityInfo::BeginDueActivities()
{
    bool began = false;
    for (auto& [id, activity] : ActivityList)
    {
        if (!TryBegin(activity))
            continue;
        Player().QuestInfo->QuestAdd(QuestActiveId::WeeklySign, 1);
        began = true;
    }
    return began;
}

int ActivityInfo::GetDay(ActivityType type) const
{
    const ActivityData* activity = ActivityList.Find(static_cast<int>(type));
    return activity && activity->BeginTime > 0 ? Rollover::DayNumber(activity->BeginTime) : 0;
}

}

/*
 * Tracks which daily tasks were claimed and which had their ad watched. Progress is not kept here
 * but read from QuestInfo, so a task is finished when that count reaches its Max. AdFinished notes
 * the ad and then claims through GetDailyTask, the one place that grants the reward.
 */
#include "Game/Data/Quests/DailyTaskInfo.h"

#include "Framework/Runtime/Audio/AudioManager.h"
#include "Framework/Runtime/EventBus.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Quests/QuestInfo.h"
#include "Game/GameDataEvents.h"

#include <algorithm>

namespace Game::inline Data
{

void DailyTaskInfo::Initialize()
{
    m_dailyTaskPlayerInfos.Clear();
    for (const QuestConfig* task : QuestsOfType(QuestType::DailyTask))
        m_dailyTaskPlayerInfos.FindOrAdd(task->Id);
}

void DailyTaskInfo::Deserialize(const JsonData& data)
{
    // The rows come from the quest table first, so a task without a saved entry starts unclaimed.
    Initialize();
    GameData::Deserialize(data);
}

void DailyTaskInfo::MapJson(JsonFields& fields)
{
    MapRows(fields, m_dailyTaskPlayerInfos, "Id", [](JsonFields& members, DailyTaskPlayerInfo& task) {
        members.Optional("Got", task.Got).Optional("Ad", task.Ad);
    });
}

int DailyTaskInfo::GetDailyTaskCurValue(QuestActiveId activeId) const
{
    return Player().QuestInfo->GetQuestDailyTaskCount(activeId);
}

bool DailyTaskInfo::DailyTaskIsFinshWithOutAd(int taskId) const
{
    const QuestConfig& task = *Tables().GetQuest(taskId);
    return GetDailyTaskCurValue(task.ActiveId) >= task.Max;
}

bool DailyTaskInfo::DailyTaskIsFinsh(int taskId) const
{
    // Only a task whose Ad is 1 also needs the ad flag.
    return DailyTaskIsFinshWithOutAd(taskId) &&
           (Tables().GetQuest(taskId)->Ad != 1 || m_dailyTaskPlayerInfos.At(taskId).Ad);
}

bool DailyTaskInfo::RedFlag() const
{
    return std::ranges::any_of(m_dailyTaskPlayerInfos, [this](const auto& entry) {
        // Leaves the ad out, so the flag also shows for a task that lacks nothing but its ad.
        return !entry.second.Got && DailyTaskIsFinshWithOutAd(entry.first);
    });
}

void DailyTaskInfo::GetDailyTask(int taskId)
{
    // A caller's own check is stale by the time that an ad has ended.
    if (std::exchange(m_dailyTaskPlayerInfos.At(taskId).Got, true))
        return;
    // The claim is marked before this broadcast and the grant, so a second call, even from a
    // handler, pays nothing. Progress is not checked here; that is up to the caller.
    Events().Broadcast(GameDataEvents::DAILY_TASK_CHANGED);

    const QuestConfig& task = *Tables().GetQuest(taskId);
    Player().OnGetAssets(task.Asset, task.Count, GainSource::DailyTask);
    // Each claim is itself progress for quests that count completed daily tasks.
    Player().QuestInfo->QuestAdd(QuestActiveId::CompleteDailyQuest, 1);
    Audio().PlaySound("etfx_get_item");
    Save();
}

void DailyTaskInfo::AdFinished(int taskId)
{
    m_dailyTaskPlayerInfos.At(taskId).Ad = true;
    GetDailyTask(taskId);
}

void DailyTaskInfo::ClearDailyTask()
{
    // Drops the claims and ad flags only; the counts in QuestInfo stay as they are.
    Initialize();
    Save();
}

}

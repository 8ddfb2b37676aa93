/*
 * Counts what the player does for the main line, the pass, the daily tasks and the seven-day
 * tasks. QuestAdd spreads one report over all of them: the first three keep a counter per kind of
 * action, the last one per task, with conditions of its own. Resets erase counters instead of
 * zeroing them, since the getters read a missing one as 0. Changes are saved and announced with
 * QUEST_CHANGED.
 */
#include "Game/Data/Quests/QuestInfo.h"

#include "Framework/Runtime/EventBus.h"
#include "Game/Data/Activities/ActivityInfo.h"
#include "Game/Data/GameDataManager.h"
#include "Game/GameDataEvents.h"

namespace Game::inline Data
{
namespace
{

using enum QuestActiveId;

/// These kinds count a stat's level, which begins at 1.
bool IsStatLevel(QuestActiveId kind)
{
    // Rests on the order of the enum: a kind inserted between these two would start at 1 as well.
    return kind >= EnhanceATK && kind <= EnhanceTripleShot;
}

/// The seven-day tasks are numbered from 40001, ten to a day.
int DayOf(const QuestConfig& task)
{
    // Subtracting 1 keeps the tenth task in its own day: 40010 gives 9 / 10 + 1 = 1, and 40011
    // gives 10 / 10 + 1 = 2.
    return (task.Id % 40000 - 1) / 10 + 1;
}

int CountOf(const OrderedMap<int, int>& counters, auto key)
{
    const int* count = counters.Find(static_cast<int>(key));
    return count ? *count : 0;
}

}

// clang-format off
const OrderedMap<QuestActiveId, int> QuestInfo::questLevelUnlockId = {
    {DefeatEnemy, 51}, {ClearStage, 51}, {BossRush, 24}, {GoldRush, 25},
    {Summon, 26}, {SummonGear, 33}, {SummonSKill, 34}, {SummonPartner, 35},
    {WatchAds, 51}, {CompleteDailyQuest, 47},
    {EnhanceATK, 7}, {EnhanceHP, 7}, {EnhanceHPRecovery, 7}, {EnhanceASPD, 7},
    {EnhanceCriticalHitChance, 7}, {EnhanceCriticalHitDamage, 7}, {EnhanceDoubleShot, 8}, {EnhanceTripleShot, 9},
    {DestroyMineCell, 30}, {MineResearch, 31}, {WeeklySign, 51}, {ObtainIdleReward, 51}, {ClearSnowMonster, 28},
    {UseDrill, 30}, {UseBomb, 30}, {UseShovel, 30},
    {ReceiveFlyingBox, 51}, {ReceiveBlessing, 49}, {UpgradeMushroom, 17}, {ClearCaveRush, 27}};
// clang-format on

const QuestInfo::Family QuestInfo::Families[] = {{"MainLine", 200, &QuestInfo::m_questMainLinePlayerInfos},
                                                 {"Pass", 300, &QuestInfo::m_questPassPlayerInfos},
                                                 {"DailyTask", 100, &QuestInfo::m_questDailyTaskPlayerInfos}};

void QuestInfo::Initialize()
{
    // Pass and daily counters get no entry here; they appear with the first QuestAdd and read 0
    // until then.
    for (const auto& [kind, gate] : questLevelUnlockId)
        m_questMainLinePlayerInfos.Set(static_cast<int>(kind), IsStatLevel(kind) ? 1 : 0);
    m_sevenTasks = QuestsOfType(QuestType::SevenTask);
    for (const QuestConfig* task : m_sevenTasks)
        m_questSevenTaskPlayerInfos.Set(task->Id, IsStatLevel(task->ActiveId) ? 1 : 0);
}

void QuestInfo::QuestAdd(QuestActiveId questActiveId, int count, bool assignment, int taskId)
{
    // The sum is made in double because two large ints could overflow before ToInt limits the
    // result.
    const auto add = [&](int& counter) { counter = assignment ? count : ToInt(static_cast<double>(counter) + count); };
    for (const Family& family : Families)
        add((this->*family.Counts).FindOrAdd(static_cast<int>(questActiveId)));

    const int challengeDay = Player().ActivityInfo->GetDay(ActivityType::SevenChallenge);
    for (const QuestConfig* task : m_sevenTasks)
    {
        // An accumulating task counts on any day, but a report that names a task reaches only that
        // one. The others ignore `taskId` and count from their own day on: 40025 is (25 - 1) / 10
        // + 1 = day 3, so reports on days 1 and 2 pass it by.
        const bool counts = task->UpdateType == QuestUpdateType::Accumulation ? taskId < 0 || taskId == task->Id
                                                                              : challengeDay >= DayOf(*task);
        if (task->ActiveId == questActiveId && counts)
            add(m_questSevenTaskPlayerInfos.FindOrAdd(task->Id));
    }
    Save();
    Events().Broadcast(GameDataEvents::QUEST_CHANGED);
}

int QuestInfo::GetQuestMainLineCount(QuestActiveId questActiveId) const
{
    return CountOf(m_questMainLinePlayerInfos, questActiveId);
}

int QuestInfo::GetQuestPassCount(QuestActiveId questActiveId) const
{
    return CountOf(m_questPassPlayerInfos, questActiveId);
}

int QuestInfo::GetQuestDailyTaskCount(QuestActiveId questActiveId) const
{
    return CountOf(m_questDailyTaskPlayerInfos, questActiveId);
}

int QuestInfo::GetQuestSevenTaskCount(int taskId) const
{
    return CountOf(m_questSevenTaskPlayerInfos, taskId);
}

void QuestInfo::ClearDayQuest()
{
    ClearPassDaily();
    PublishReset();
}

void QuestInfo::ClearSixDayQuest()
{
    ClearDailyTask();
    PublishReset();
}

void QuestInfo::ClearWeekQuest()
{
    ClearPassWeek();
    PublishReset();
}

void QuestInfo::ClearPass(int receiveDep)
{
    for (const QuestConfig* task : QuestsOfType(QuestType::Pass))
    {
        // Counters belong to kinds, not tasks, so erasing one resets every pass task with the same
        // ActiveId, whatever its ReceiveDep.
        if (task->ReceiveDep == receiveDep)
            m_questPassPlayerInfos.Erase(static_cast<int>(task->ActiveId));
    }
}

void QuestInfo::ClearDailyTask()
{
    // Goes by the table's daily tasks, so a kind that no daily task uses keeps its count in this
    // family.
    for (const QuestConfig* task : QuestsOfType(QuestType::DailyTask))
        m_questDailyTaskPlayerInfos.Erase(static_cast<int>(task->ActiveId));
}

void QuestInfo::PublishReset()
{
    // Shared by the three public resets, which call it after erasing so that listeners read the
    // new values.
    Events().Broadcast(GameDataEvents::QUEST_CHANGED);
    Save();
}

}

#pragma once

#include "Game/Data/GameData.h"
#include "Game/Data/Quests/QuestRows.h"

namespace Game::inline Data
{

/// Every counter of quest progress. It only counts and resets; what is finished or claimed is for the quests' owners.
/// A counter may pass its quest's Max, stops at the largest int, and reads 0 when there is none.
class QuestInfo : public GameData
{
public:
    /// Every kind of quest, ascending, with the gate of the feature in which it is done.
    static const OrderedMap<QuestActiveId, int> questLevelUnlockId;

    void Initialize() override;
    void Deserialize(const JsonData& data) override;
    void DayCross(int /*crossDay*/, bool /*isInLine*/) override { ClearDayQuest(); }
    void SixClockCross(int /*crossDay*/, bool /*isInLine*/) override { ClearSixDayQuest(); }
    void WeekCross() override { ClearWeekQuest(); }
    void SixClockWeekCross() {}

    /// Reports progress to all four families; with `assignment`, `count` is the new total. A `taskId` of 0 or more
    /// picks the one accumulating seven-day task that it counts for.
    void QuestAdd(QuestActiveId questActiveId, int count, bool assignment = false, int taskId = -1);

    int GetQuestMainLineCount(QuestActiveId questActiveId) const;
    int GetQuestPassCount(QuestActiveId questActiveId) const;
    int GetQuestDailyTaskCount(QuestActiveId questActiveId) const;
    int GetQuestSevenTaskCount(int taskId) const;

    /// The counters of the free pass tasks, of the daily tasks and of the paid pass tasks.
    void ClearDayQuest();
    void ClearSixDayQuest();
    void ClearWeekQuest();

private:
    using Counters = OrderedMap<int, int>;

    /// A family that counts by kind: its word in the saved text, and where its keys begin in the older form.
    struct Family
    {
        const char* Word;
        int LegacyBase;
        Counters QuestInfo::* Counts;
    };
    static const Family Families[3];

    Kinds SavedKinds() const override { return Kinds::SavedOrZero; }
    void MapJson(JsonFields& fields) override;
    std::string CountersText() const;
    void ReadCounters(std::string_view text);
    void ReadLegacyCounters(const JsonData& data);

    void ClearPassDaily() { ClearPass(0); }
    void ClearPassWeek() { ClearPass(1); }
    void ClearPass(int receiveDep);
    void ClearDailyTask();
    void PublishReset();

    Counters m_questMainLinePlayerInfos;
    Counters m_questPassPlayerInfos;
    Counters m_questDailyTaskPlayerInfos;
    Counters m_questSevenTaskPlayerInfos; ///< By quest id.
    QuestList m_sevenTasks;
};

}

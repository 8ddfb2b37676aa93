#pragma once

#include "Game/Data/GameData.h"
#include "Game/Data/Types/QuestType.h"

namespace Game::inline Data
{

/// Which daily tasks were claimed since 06:00. Their progress is QuestInfo's. An id that is no daily task throws.
class DailyTaskInfo : public GameData
{
public:
    void Initialize() override;
    void Deserialize(const JsonData& data) override;
    void SixClockCross(int /*crossDay*/, bool /*isInLine*/) override { ClearDailyTask(); }

    bool GetDailyTaskGotById(int taskId) const { return m_dailyTaskPlayerInfos.At(taskId).Got; }
    int GetDailyTaskCurValue(QuestActiveId activeId) const;
    bool DailyTaskIsFinshWithOutAd(int taskId) const;
    bool DailyTaskIsFinsh(int taskId) const;

    /// Whether a reward waits, be it behind an ad.
    bool RedFlag() const;

    /// Pays the task's reward, unless that was done today. The caller checks the progress.
    void GetDailyTask(int taskId);
    void AdFinished(int taskId);
    void ClearDailyTask();

private:
    struct DailyTaskPlayerInfo
    {
        bool Got = false;
        bool Ad = false;
    };

    Kinds SavedKinds() const override { return Kinds::SavedOrZero; }
    void MapJson(JsonFields& fields) override;

    OrderedMap<int, DailyTaskPlayerInfo> m_dailyTaskPlayerInfos;
};

}

#pragma once

#include "Game/Configs/Records/ShopConfigs.h"
#include "Game/Data/GameData.h"
#include "Game/Data/Offers/ClaimRecord.h"
#include "Game/Data/Quests/QuestRows.h"

namespace Game::inline Data
{

/// The battle pass. Its seasons follow one another from the day that it unlocked; each waits some days and then runs.
/// The pass screen grants a reward and then marks the claim here.
class PassInfo : public GameData
{
public:
    /// The positions of a level's two rewards, which are also their fields in the record.
    static constexpr int Free = 1;
    static constexpr int Paid = 2;

    void Initialize() override { StartPass(); }
    void Deserialize(const JsonData& data) override;
    void DayCross(int crossDay, bool isInLine) override;

    /// The first yes starts the calendar.
    bool IsUnlocked();

    /// Whether a season is running; it is then also opened.
    bool IsShowPassBtn();
    void StartPass();

    /// Opens the calendar's season unless it is the open one: the paid track, the claims and the experience are gone.
    void NewPass(bool isInLine);

    /// The season that is waiting or running. After the last it stays the last, with negative `remainSeconds`.
    Row<PassConfig> GetCurPassConfig(double& remainSeconds) const;
    std::string GetCurPasskey(int& id) const;
    int PassId() const { return m_passId; }

    /// The midnights of the day and of the Monday whose tasks are listed.
    int64_t CurDayTime() const { return m_curDayTime; }
    int64_t CurWeekTime() const { return m_curWeekTime; }

    /// All that a paid order brings, live or recovered: this season's paid track and ten levels of experience.
    void Deliver();
    bool IsBoughtPass() const { return m_bought; }

    /// `remain` is the experience towards the next level, or all that lies beyond the last.
    int GetPassLevel(int& remain) const;
    void IsPassGotReward(int id, bool& leftGot, bool& rightGot) const;
    void PassGetReward(int id, int pos);

    /// The extra chests taken, in all seasons.
    int GotMoreCount() const { return m_gotMoreCount; }
    void SetGotMoreCount(int count) { Change(m_gotMoreCount, count); }
    bool HasExtraChest() const;

    static QuestList GetWeekTaskList();
    QuestList GetDayTaskListByCache() const;
    bool IsTaskGotReward(int id) const;
    void GetTaskReward(int id);

    /// A task record with one task's progress replaced.
    static std::string GetNewTaskProgress(std::string_view value, int id, int count);

    /// What can be taken now. `permitIndex` is the first level with a reward to take, counted from 0, or else 1.
    bool TaskItemHaveRed(const QuestConfig& quest) const;
    bool TargetPermitHaveRed(int useIndex, int curLevel, bool leftGot, bool rightGot) const;
    bool AllPermitHaveRed(int& permitIndex) const;

    /// The same, but only while a season runs.
    bool TaskHaveRed();
    bool PermitHaveRed(int& permitIndex);
    bool HaveRed(int& permitIndex);

private:
    static constexpr size_t RecordWidth = 3;

    Kinds SavedKinds() const override { return Kinds::SavedOrZero; }
    void MapJson(JsonFields& fields) override;
    void NewWeek(DateTime monday);
    void NewDay(DateTime today);

    int64_t m_unlockPassTime = 0;
    int64_t m_activePassTime = 0; ///< When the first season began to run.
    std::string m_curPassKey;
    int m_passId = 0;
    bool m_bought = false;
    int64_t m_curWeekTime = 0;
    int64_t m_curDayTime = 0;
    ClaimRecord m_dayTask{RecordWidth};
    ClaimRecord m_dayTaskProgress{RecordWidth};
    ClaimRecord m_weekTaskProgress{RecordWidth};
    ClaimRecord m_passGotRecord{RecordWidth};
    int m_gotMoreCount = 0;
};

}

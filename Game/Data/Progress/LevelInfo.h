#pragma once

#include "Game/Data/GameData.h"

namespace Game::inline Data
{

/// What follows the fourth wave of a main-line level.
enum class DorvoBattleModel
{
    ContinueLevel = 1, ///< The boss.
    LoopLevel = 2,     ///< The first wave again.
};

/// Progress along the main line and through the dungeons, with the dungeons' daily allowances. Every setter saves,
/// and times are file times.
class LevelInfo : public GameData
{
public:
    /// The values of SkillReleaseModel.
    static constexpr int ManualSkills = 1;
    static constexpr int AutomaticSkills = 2;

    void Initialize() override;

    /// Refill the ads and the keys, each once a day however many were crossed.
    void DayCross(int crossDay, bool isInLine) override;
    void SixClockCross(int crossDay, bool isInLine) override;
    void ResetDungeonVideoCount();

    /// Raises each dungeon's keys to `count`, and takes none away.
    void ResetDungeonKey(int count);

    /// The highest level passed. Setting it broadcasts LEVEL_BATTLE_PASS.
    int RecordLevelId() const { return m_recordLevelId; }
    void SetRecordLevelId(int id);

    /// The level being played.
    int LevelId() const { return m_levelId; }
    void SetLevelId(int id) { Change(m_levelId, id); }
    DorvoBattleModel LevelBattleModel() const { return m_levelBattleModel; }
    void SetLevelBattleModel(DorvoBattleModel model) { Change(m_levelBattleModel, model); }
    int SkillReleaseModel() const { return m_skillReleaseModel; }
    void SetSkillReleaseModel(int model) { Change(m_skillReleaseModel, model); }

    /// When the offline reward was last claimed, and last claimed with a video.
    int64_t LastOfflineTime() const { return m_lastOffLineTime; }
    void SetLastOfflineTime(int64_t time) { Change(m_lastOffLineTime, time); }
    int64_t LastOffLineVideoTime() const { return m_lastOffLineVideoTime; }
    void SetLastOffLineVideoTime(int64_t time) { Change(m_lastOffLineVideoTime, time); }

    /// The highest level that the player may pick.
    int BossDungeonLevelId() const { return m_bossDungeonLevelId; }
    void SetBossDungeonLevelId(int id) { Change(m_bossDungeonLevelId, id); }
    int CaveDungeonLevelId() const { return m_caveDungeonLevelId; }
    void SetCaveDungeonLevelId(int id) { Change(m_caveDungeonLevelId, id); }
    int GoldDungeonLevelId() const { return m_goldDungeonLevelId; }
    void SetGoldDungeonLevelId(int id) { Change(m_goldDungeonLevelId, id); }

    /// The ads left today, each good for a key.
    int BossDungeonVideoRemain() const { return m_bossDungeonVideoRemain; }
    void SetBossDungeonVideoRemain(int count) { Change(m_bossDungeonVideoRemain, count); }
    int SnowDungeonVideoRemain() const { return m_snowDungeonVideoRemain; }
    void SetSnowDungeonVideoRemain(int count) { Change(m_snowDungeonVideoRemain, count); }
    int CaveDungeonVideoRemain() const { return m_caveDungeonVideoRemain; }
    void SetCaveDungeonVideoRemain(int count) { Change(m_caveDungeonVideoRemain, count); }
    int GoldDungeonVideoRemain() const { return m_goldDungeonVideoRemain; }
    void SetGoldDungeonVideoRemain(int count) { Change(m_goldDungeonVideoRemain, count); }

    /// The best snow rush: its damage as it is shown, and its reward tier.
    const std::string& SnowDamageRecord() const { return m_snowDamageRecord; }
    void SetSnowDamageRecord(std::string damage) { Change(m_snowDamageRecord, std::move(damage)); }
    int SnowRewardRecordId() const { return m_snowRewardRecordId; }
    void SetSnowRewardRecordId(int id) { Change(m_snowRewardRecordId, id); }

    /// The midnight and the 06:00 of the last refills; 0 before the first start.
    int64_t LastAdRecoverTime() const { return m_lastAdRecoverTime; }
    void SetLastAdRecoverTime(int64_t time) { Change(m_lastAdRecoverTime, time); }
    int64_t LastSixRecoverTime() const { return m_lastSixRecoverTime; }
    void SetLastSixRecoverTime(int64_t time) { Change(m_lastSixRecoverTime, time); }

private:
    Kinds SavedKinds() const override { return Kinds::SavedOrZero; }
    void MapJson(JsonFields& fields) override;
    void FillVideoCounts();

    int m_recordLevelId = 0;
    int m_levelId = 1;
    DorvoBattleModel m_levelBattleModel = DorvoBattleModel::ContinueLevel;
    int m_skillReleaseModel = AutomaticSkills;
    int64_t m_lastOffLineTime = 0;
    int64_t m_lastOffLineVideoTime = 0;
    int64_t m_lastSixRecoverTime = 0;
    int m_bossDungeonLevelId = 1;
    int m_caveDungeonLevelId = 1;
    int m_goldDungeonLevelId = 1;
    int m_bossDungeonVideoRemain = 0;
    int m_snowDungeonVideoRemain = 0;
    int m_caveDungeonVideoRemain = 0;
    int m_goldDungeonVideoRemain = 0;
    std::string m_snowDamageRecord = "0";
    int m_snowRewardRecordId = 0;
    int64_t m_lastAdRecoverTime = 0;
};

}

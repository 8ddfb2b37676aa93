/*
 * Keeps the level and dungeon progress and refills the daily allowances. The day change refills
 * the ads and the six o'clock change the keys; each compares a saved stamp with the present
 * boundary, refills if they differ and then stores the new stamp. The keys themselves lie in
 * AssetsInfo, while the ad counts are fields here.
 */
#include "Game/Data/Progress/LevelInfo.h"

#include "Engine/Core/Clock.h"
#include "Framework/Runtime/EventBus.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Rollover.h"
#include "Game/Data/Wallet/AssetsInfo.h"
#include "Game/GameDataEvents.h"

namespace Game::inline Data
{

void LevelInfo::MapJson(JsonFields& fields)
{
    fields("RecordLevelId", m_recordLevelId)("levelId", m_levelId);
    fields("levelBattleModel", m_levelBattleModel)("skillReleaseModel", m_skillReleaseModel);
    fields("lastOffLineTime", m_lastOffLineTime)("lastOffLineVideoTime", m_lastOffLineVideoTime);
    fields.Optional("LastSixRecoverTime", m_lastSixRecoverTime);
    fields("bossDungeonLevelId", m_bossDungeonLevelId);
    fields("caveDungeonLevelId", m_caveDungeonLevelId);
    fields("goldDungeonLevelId", m_goldDungeonLevelId);
    fields("bossDungeonVideoRemain", m_bossDungeonVideoRemain)("snowDungeonVideoRemain", m_snowDungeonVideoRemain);
    fields("caveDungeonVideoRemain", m_caveDungeonVideoRemain)("goldDungeonVideoRemain", m_goldDungeonVideoRemain);
    fields("snowDamageRecord", m_snowDamageRecord);
    fields.Optional("SnowRewardRecordId", m_snowRewardRecordId).Optional("LastAdRecoverTime", m_lastAdRecoverTime);
}

void LevelInfo::Initialize()
{
    // A new player counts as having claimed just now; a file time of 0 would lie in the year 1601.
    m_lastOffLineTime = Now().ToFileTime();
    FillVideoCounts();
}

void LevelInfo::SetRecordLevelId(int id)
{
    m_recordLevelId = id;
    // The new id is in place before the handlers run. It is stored as given, even if lower than
    // the old one.
    Events().Broadcast(GameDataEvents::LEVEL_BATTLE_PASS);
    Save();
}

void LevelInfo::DayCross(int /*crossDay*/, bool isInLine)
{
    const int64_t midnight = Rollover::Midnight(isInLine).ToFileTime();
    // The stamp makes a repeated call for the same midnight harmless to ads already used. After
    // three missed days there is still one refill, since the number of days is ignored.
    if (m_lastAdRecoverTime == midnight)
        return;
    ResetDungeonVideoCount();
    SetLastAdRecoverTime(midnight);
}

void LevelInfo::SixClockCross(int /*crossDay*/, bool /*isInLine*/)
{
    const int64_t six = Rollover::SixClock().ToFileTime();
    if (m_lastSixRecoverTime == six)
        return;
    ResetDungeonKey(ConstInt("BOSS_FREE_COUNT"));
    SetLastSixRecoverTime(six);
}

void LevelInfo::ResetDungeonVideoCount()
{
    FillVideoCounts();
    Save();
}

// Kept apart from ResetDungeonVideoCount so that Initialize can fill the counts without saving.
void LevelInfo::FillVideoCounts()
{
    m_bossDungeonVideoRemain = m_snowDungeonVideoRemain = m_caveDungeonVideoRemain = m_goldDungeonVideoRemain =
        ConstInt("BOSS_AD_REPLENISHED_COUNT");
}

void LevelInfo::ResetDungeonKey(int count)
{
    using enum ResourceType;
    for (const ResourceType key : {BossKey, CaveKey, GoldKey, SnowKey})
    {
        // With a count of 2, a player with 0 keys gets 2 and one with 5 keeps 5. The result is set
        // as the new total, not added.
        const double keys = std::max<double>(Player().GetRes(key), count);
        Player().AssetsInfo->SetResourcesCount(static_cast<int>(key), keys, GainSource::KeyRefill);
    }
}

}

/*
 * Holds the numbers that describe a quest: its group, the way its progress is counted and the
 * action that moves it on. The action numbers skip 19 to 21 and 26, so a number cast from data may
 * match no enumerator.
 */
#pragma once

#include "Game/Namespaces.h"

namespace Game::inline Data
{

enum class QuestType
{
    DailyTask = 1,
    MainLine = 2,
    Pass = 3,
    SevenTask = 4
};

/// How a quest's progress is counted.
enum class QuestUpdateType
{
    RealTime = 1,
    Accumulation = 2
};

/// What a quest counts.
enum class QuestActiveId
{
    DefeatEnemy = 1,
    ClearStage = 2,
    BossRush = 3,
    GoldRush = 4,
    Summon = 5,
    SummonGear = 6,
    SummonSKill = 7,
    SummonPartner = 8,
    WatchAds = 9,
    CompleteDailyQuest = 10,
    EnhanceATK = 11,
    EnhanceHP = 12,
    EnhanceHPRecovery = 13,
    EnhanceASPD = 14,
    EnhanceCriticalHitChance = 15,
    EnhanceCriticalHitDamage = 16,
    EnhanceDoubleShot = 17,
    EnhanceTripleShot = 18,
    DestroyMineCell = 22,
    MineResearch = 23,
    WeeklySign = 24,
    ObtainIdleReward = 25,
    ClearSnowMonster = 27,
    UseDrill = 28,
    UseBomb = 29,
    // The wallet adds to this when Pix is spent, by the amount: spending 3 Pix adds 3.
    UseShovel = 30,
    ReceiveFlyingBox = 31,
    ReceiveBlessing = 32,
    UpgradeMushroom = 33,
    ClearCaveRush = 34
};

}

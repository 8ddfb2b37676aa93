/*
 * Holds the constants that set the four dungeons apart, so that runs and cards can share one code
 * path. Saved levels and ad counts are reached through pointers to LevelInfo members, which
 * callers apply to the player's own LevelInfo. Table sizes and rewards sit behind functions, so
 * the tables are read at the call and not while these constants are being built.
 */
#include "Game/BattleLogic/Dungeons/Dungeon.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"

#include <algorithm>

namespace Game::inline BattleLogic
{

// The reward lambda names its return type because it converts to the Reward pointer only if it
// returns exactly double.
const Dungeon Dungeon::Boss{
    .Stem = "Boss",
    .WordStem = "bossRush",
    .Key = ResourceType::BossKey,
    .Gate = 25,
    .AdPlacement = 2,
    .GainCode = GainSource::BossDungeon,
    .SpendCode = SpendSource::BossDungeon,
    .KeyPackage = 8004,
    .AdsLeft = &LevelInfo::BossDungeonVideoRemain,
    .SetAdsLeft = &LevelInfo::SetBossDungeonVideoRemain,
    .Difficulty = Levels{&LevelInfo::BossDungeonLevelId, &LevelInfo::SetBossDungeonLevelId,
                         [] { return Tables().GetBossRushRewardConfigCount(); }, ResourceType::Gem,
                         [](int level) -> double { return Tables().GetBossRushRewardConfig(level)->Reward; }},
};

// Offers the same shop row as the boss dungeon when keys and ads have run out.
const Dungeon Dungeon::Gold{
    .Stem = "Gold",
    .WordStem = "goldRush",
    .Key = ResourceType::GoldKey,
    .Gate = 26,
    .AdPlacement = 3,
    .GainCode = GainSource::GoldDungeon,
    .SpendCode = SpendSource::GoldDungeon,
    .KeyPackage = 8004,
    .AdsLeft = &LevelInfo::GoldDungeonVideoRemain,
    .SetAdsLeft = &LevelInfo::SetGoldDungeonVideoRemain,
    .Difficulty = Levels{&LevelInfo::GoldDungeonLevelId, &LevelInfo::SetGoldDungeonLevelId,
                         [] { return Tables().GetGoldRushConfigCount(); }, ResourceType::Gold,
                         [](int level) { return Tables().GetGoldRushConfig(level)->RewardCount; }},
};

const Dungeon Dungeon::Cave{
    .Stem = "Cave",
    .WordStem = "caveRush",
    .Key = ResourceType::CaveKey,
    .Gate = 27,
    .AdPlacement = 4,
    .GainCode = GainSource::CaveDungeon,
    .SpendCode = SpendSource::CaveDungeon,
    .KeyPackage = 8006,
    .AdsLeft = &LevelInfo::CaveDungeonVideoRemain,
    .SetAdsLeft = &LevelInfo::SetCaveDungeonVideoRemain,
    .Difficulty = Levels{&LevelInfo::CaveDungeonLevelId, &LevelInfo::SetCaveDungeonLevelId,
                         [] { return Tables().GetCaveRushConfigCount(); }, ResourceType::TreasureCoin,
                         [](int level) { return Tables().GetCaveRushConfig(level)->Reward; }},
};

// Has no levels to pick, so Difficulty is empty. DorvoRushSystem takes its levels with value(),
// which throws on an empty optional, so this dungeon cannot be run through that class.
const Dungeon Dungeon::Snow{
    .Stem = "Snow",
    .WordStem = "dwarvenKing",
    .Key = ResourceType::SnowKey,
    .Gate = 28,
    .AdPlacement = 5,
    .GainCode = GainSource::SnowDungeon,
    .SpendCode = SpendSource::SnowDungeon,
    .KeyPackage = 8005,
    .AdsLeft = &LevelInfo::SnowDungeonVideoRemain,
    .SetAdsLeft = &LevelInfo::SetSnowDungeonVideoRemain,
    .Difficulty = {},
};

// Clamps a save that lies outside the table: with 30 rows, 0 becomes 1 and 45 becomes 30.
int Dungeon::Levels::Reached() const
{
    return std::max(1, std::min(std::invoke(Saved, *Player().LevelInfo), Count()));
}

const std::string& Dungeon::Title() const
{
    // Looked up by Stem and not by WordStem, so the snow dungeon's key is "SnowDungeon".
    return Word(Named("{0}Dungeon"));
}

}

#pragma once

#include "Game/Configs/GameConfigManager.h"

#include <memory>
#include <optional>

namespace Game::inline BattleLogic
{

/// What a battle mode makes of the enemy rows' numbers. "Boss" is every kind but the normal enemy.
struct DorvoEnemyMul
{
    double MultiHP = 1;
    double MultiAttack = 1;
    double MultiBossHP = 1;
    double MultiBossAttack = 1;
    double MultiGold = 1;
};

/// One enemy of a wave: its own copy of an enemy row, with what a battle mode may change about it.
struct BattleEnemyConfig
{
    Configs::EnemyConfig EnemyConfig;
    int Forward = 1; ///< -1 turns it round.
    int Speed;
    double Fre; ///< Attacks a second.
    int Range;

    /// Above 0: it stops this far from the hero, and gets there as the walk-in ends.
    double StopDistance = 0;
    bool IsShowHPHUD = true;
    std::optional<DorvoEnemyMul> Mul; ///< None: the battle's.
    int BornPosIndex = -1;            ///< Above 0: the row that it spawns on.

    explicit BattleEnemyConfig(const Configs::EnemyConfig& config);
    BattleEnemyConfig(const Configs::EnemyConfig& config, int forward, double atkRate, double stopMoveDistce);
};

/// A wave. Its entries may stand in other waves too, and live as long as their enemies.
struct DorvoEnemyGroup
{
    using Entry = std::shared_ptr<BattleEnemyConfig>;

    std::vector<int> EnemyIdList;
    std::vector<Entry> EnemyConfigs;
    bool IsLast = false; ///< The last wave of a dungeon run.

    DorvoEnemyGroup() = default;

    /// "id,count;id,count". Throws on a malformed item and on an id without a row.
    explicit DorvoEnemyGroup(std::string_view wave);
    explicit DorvoEnemyGroup(const std::vector<int>& enemyIdList);
    explicit DorvoEnemyGroup(const std::vector<EnemyConfig>& enemyList);
    explicit DorvoEnemyGroup(const std::vector<Entry>& enemyList);

private:
    void Add(const EnemyConfig& row);
    void Add(Entry entry);
};

}

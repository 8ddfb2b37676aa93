#pragma once

#include "Game/Configs/Record.h"

namespace Game::inline Configs
{

/// A wave of the boss rush.
struct BossRushConfig
{
    int Id = 0;
    std::string Name;
    int Enemy = 0;
    int Count = 0;
    double MultiHP = 0;     ///< Not a factor: the boss's HP itself.
    double MultiAttack = 0; ///< Its damage, likewise.

    void Read(RowFields& row);
};

/// A level of the boss rush.
struct BossRushRewardConfig
{
    int Id = 0;
    int Reward = 0; ///< Gems.
    double MultiHP = 0;
    double MultiAttack = 0;

    void Read(RowFields& row);
};

/// A level of the gold rush.
struct GoldRushConfig
{
    int Id = 0;
    double RewardCount = 0; ///< The gold for all of the enemy's HP.
    int Enemy = 0;
    double MultiHP = 0;
    double MultiAttack = 0;

    void Read(RowFields& row);
};

/// A level of the cave rush.
struct CaveRushConfig
{
    int Id = 0;
    double Reward = 0; ///< Treasure coins.
    int CaveId = 0;    ///< The cave's enemy row.
    double CaveHP = 0;
    std::string Wave1; ///< Pairs "enemy,count", joined by semicolons.
    std::string Wave2;
    std::string Wave3;
    std::string Wave4;
    std::string Wave5;
    double MultiHP = 0;
    double MultiAttack = 0;

    void Read(RowFields& row);
};

/// A reward step of the snow rush.
struct DwarvenKingConfig
{
    int Id = 0;
    double Hp = 0; ///< The damage that reaches it, in multiples of the boss's HP.
    int Tailt = 0;
    std::string Reward; ///< Pairs "quality,count", joined by semicolons.
    double AtkMulit = 0;

    void Read(RowFields& row);
};

}

#pragma once

#include "Game/Configs/Record.h"

namespace Game::inline Configs
{

enum class EnemyType
{
    NormalEnemy = 1,
    BossEnemy = 2,
    StructEnemy = 3,
    Normal2Boss = 4
};

/// A level of the main line, whose fifth wave is its boss.
struct LevelConfig
{
    int Id = 0;
    int Upload = 0;
    int Difficulty = 0;
    std::string Level; ///< Its label, shown after the difficulty.
    std::string Scene;
    std::string Wave1; ///< Pairs "enemy,count", joined by semicolons.
    std::string Wave2;
    std::string Wave3;
    std::string Wave4;
    std::string Wave5;
    std::string Obtain;       ///< Idle gold a minute, as a big-number text.
    int ObtainGearRate = 0;   ///< The chance of an offline gear drop, in percent.
    std::string ObtainWidget; ///< Pairs "gear,percent", joined by semicolons.
    double MultiHP = 0;
    double MultiAttack = 0;
    double MultiGold = 0;
    double MultiBossHP = 0;
    double MultiBossAttack = 0;

    void Read(RowFields& row);
};

/// A kind of enemy.
struct EnemyConfig
{
    int Id = 0;
    std::string ViewUrl;
    Configs::EnemyType EnemyType{};
    std::string UiAnim;
    int Speed = 0;
    int BulletId = 0;
    std::string HurtEffect;
    int Range = 0;
    double Fre = 0; ///< Its attack rate.
    double Damage = 0;
    double Hp = 0;
    double Gold = 0;
    double Multi = 0;

    void Read(RowFields& row);

    /// For a battle mode that sets its own Damage and Hp.
    static EnemyConfig CopyEnemyConfig(const EnemyConfig& enemy) { return enemy; }
};

/// A kind of bullet.
struct BulletConfig
{
    int Id = 0;
    std::string ViewUrl;
    int track = 0; ///< 1 flies straight, 2 in an arc.
    int Speed = 0;
    std::string Bomb; ///< The effect at the impact.
    std::string FireSound;
    std::string HurtSound;
    int Range = 0;
    double Multi = 0;

    void Read(RowFields& row);
};

/// A flying box: 101 pays gold, 102 a resource, 103 an effect.
struct FlyboxConfig
{
    int Id = 0;
    std::string Des;
    std::string Icon;
    std::string Count; ///< Minutes of idle gold, "resource,count" or "stat,percent".

    void Read(RowFields& row);
};

}

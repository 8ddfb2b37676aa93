#pragma once

#include "Game/Configs/Record.h"

namespace Game::inline Configs
{

/// A hero that the player can own.
struct HeroConfig
{
    int Id = 0;
    std::string ViewUrl; ///< The template of the battle figure.
    std::string Name;
    int HeroType = 0;
    int Grade = 0;
    std::string Icon;
    std::string UIAnim; ///< The rig that screens show.
    int Speed = 0;
    int BulletId = 0;
    int Range = 0;
    int SkillId = 0;
    int SkillUnlockLv = 0;
    int MaxLevel = 0;
    std::string UnlockPropLvs;
    std::string Props;
    std::string PropValues;
    int UnlockType = 0;
    int UnlockCost = 0;
    std::vector<int> UnlockList;    ///< The levels at which a bonus unlocks.
    std::vector<int> PropList;      ///< Each bonus's PropType.
    std::vector<int> PropValueList; ///< Each bonus's value.

    void Read(RowFields& row);
};

/// The experience that a hero needs at a level.
struct HeroLevelExpConfig
{
    int Level = 0;
    int Exp = 0;

    void Read(RowFields& row);
};

/// A stat.
struct PropConfig
{
    int Id = 0; ///< A PropType.
    std::string Name;
    std::string Color;
    std::string Icon;
    std::string Desc;
    int Percent = 0; ///< 1 for a rate, anything else for an absolute stat.
    double Base = 0;
    int LevelMax = 0;
    int Relevancy = 0; ///< The stat whose rate also applies to this one, when above 0.
    int Display = 0;   ///< Above 0: screens list the stat.
    int Relevancy2 = 0;

    void Read(RowFields& row);
};

/// A band of gold costs. Each of the eight stats has a base cost and a rate: base x rate^(level - LevelMin).
struct PropLevelConfig
{
    int LevelMin = 0;
    int LevelMax = 0;
    double ATK = 0;
    double AttackRate = 0;
    double HP = 0;
    double HpRate = 0;
    double HPRecovery = 0;
    double RecoverRate = 0;
    double ASPD = 0;
    double ASPDRate = 0;
    double CriticalHitChance = 0;
    double CritRate = 0;
    double CriticalHitDamage = 0;
    double CritDmgRate = 0;
    double DoubleShot = 0;
    double DoubleShotsRate = 0;
    double TripleShot = 0;
    double TripleShotsRate = 0;

    void Read(RowFields& row);
};

}

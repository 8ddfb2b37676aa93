#pragma once

#include "Game/Configs/Record.h"

namespace Game::inline Configs
{

/// What a worn relic does in battle.
enum class RelicSkillType
{
    SkillTriggerAdd = 1,
    PartnerReleaseSkill = 2,
    ParnetChangeProp = 3,
    RoleHpResetSkill = 4,
    SkillChangePartnerProp = 5,
    SkillCDSub = 6,
    SkillToPartnerThree = 7
};

/// A relic.
struct RelicConfig
{
    int Id = 0;
    int Type = 0; ///< A RelicType.
    std::string Name;
    std::string Icon;
    std::string Desc;
    std::string Props; ///< The stats that owning it raises, separated by commas.
    double Owned = 0;
    double OwnedUp = 0; ///< Each stat gains Owned + OwnedUp x level.
    int MaxLevel = 0;
    RelicSkillType EffectType{};
    int Params1 = 0;
    double Params2 = 0;
    double SkillProps = 0;
    double PropValues = 0;
    double EffectUp = 0; ///< What each level adds to the effect.
    int Rate = 0;

    void Read(RowFields& row);
};

/// The unlocking of the next relic.
struct RelicCostConfig
{
    int Count = 0; ///< The relics unlocked before it.
    double Cost = 0;
    int RelicId = 0;

    void Read(RowFields& row);
};

/// A level of the relics of one kind.
struct RelicLevelConfig
{
    int Id = 0; ///< Type x 10000 + Level.
    int Type = 0;
    int Level = 0;
    double Cost = 0; ///< The treasure coins that the next level takes.

    void Read(RowFields& row);
};

}

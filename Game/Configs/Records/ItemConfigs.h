#pragma once

#include "Game/Configs/Record.h"
#include "Game/Data/Types/GrowthTypes.h"
#include "Game/Data/Types/PropType.h"

namespace Game::inline Configs
{

/// A hero's own skill, or one that the player owns and equips.
enum class SkillType
{
    RoleWith = 1,
    CanRelease = 2
};

/// How a skill delivers its effect.
enum class SkillBulletType
{
    Bullet = 0,
    Buff = 2,
    RangeDamage = 3
};

/// Whom a skill acts through.
enum class SkillAttackType
{
    OnlyRole = 0,
    OnlyPartner = 1
};

/// A weapon or a guard.
struct GearConfig
{
    int Id = 0;
    GearType Type{};
    int Quality = 0;
    std::string Name;
    std::string Icon;
    double Equip = 0;   ///< The bonus while worn, at level 1.
    double EquipUp = 0; ///< What each further level adds to it.
    int Rate = 0;       ///< The weight in summons among its quality.
    int Target = 0;     ///< What fusing copies yields, when above 0.

    void Read(RowFields& row);
};

/// A level of the gear of one quality.
struct GearLevelConfig
{
    int Quality = 0;
    int Level = 0;
    double Owned = 0; ///< The bonus for owning the item.
    int Cost = 0;     ///< The copies that the next level takes.

    void Read(RowFields& row);
    QualityLevel TableKey() const { return {Quality, Level}; }
};

/// A skill.
struct SkillConfig
{
    int Id = 0;
    SkillType Type{};
    int Quality = 0;
    std::string Icon1;
    std::string Icon2;
    std::string Name;
    std::string Desc;
    SkillBulletType BulletType{};
    SkillAttackType AttackType{};
    std::string SkillPrefab;
    int FireId = 0; ///< The bullet that it fires.
    int CD = 0;
    int TiggerCnt = 0;
    int Duration = 0; ///< Of its buff, in seconds.
    double AnimationDur = 0;
    int Range = 0;
    std::string FireSound;
    std::string BombSound;
    std::string ExpEffect;
    std::string HurtEffect;
    PropType BaseProp{}; ///< The stat of its buff.
    int BaseValue = 0;
    double UpValue = 0; ///< What each level adds.
    int Rate = 0;       ///< The weight in summons among its quality.
    int Target = 0;     ///< What fusing copies yields, when above 0.

    void Read(RowFields& row);
};

/// A level of the skills of one quality.
struct SkillLevelConfig
{
    int Quality = 0;
    int Level = 0;
    std::string Owned; ///< The bonus for owning the item, as a big-number text.
    int Cost = 0;      ///< The copies that the next level takes.

    void Read(RowFields& row);
    QualityLevel TableKey() const { return {Quality, Level}; }
};

/// A partner.
struct PartnerConfig
{
    int Id = 0;
    std::string ViewUrl;
    int Quality = 0;
    std::string Name;
    std::string Icon;
    int BulletId = 0;
    double Atk = 0;
    double AtkUP = 0; ///< What each level adds.
    double Aspd = 0;
    int Rate = 0;    ///< The weight in summons among its quality.
    std::string Flg; ///< Its tags, separated by commas.
    int Target = 0;  ///< What fusing copies yields, when above 0.

    void Read(RowFields& row);

    /// The ids in Flg; throws when one is no number.
    std::vector<int> GetFlgList() const;
};

/// A level of the partners of one quality.
struct PartnerLevelConfig
{
    int Id = 0;
    int Quality = 0;
    int Level = 0;
    std::string Owned; ///< The bonus for owning the item, as a big-number text.
    int Cost = 0;      ///< The copies that the next level takes.

    void Read(RowFields& row);
    QualityLevel TableKey() const { return {Quality, Level}; }
};

/// A family of partners.
struct PartnerTagConfig
{
    int Id = 0;
    std::string Name;

    void Read(RowFields& row);
};

}

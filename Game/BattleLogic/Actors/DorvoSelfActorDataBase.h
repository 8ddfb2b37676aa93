#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Game/Configs/GameConfigManager.h"

namespace Game::inline BattleLogic
{

/// Amounts by stat.
using PropValues = OrderedMap<PropType, double>;

/// Whether the stat is a fraction, which tables write as a percentage.
bool IsPercentProp(PropType propType);

/// The hero's aggregated stat, without the battle's buffs.
double HeroStat(PropType propType);

/// The factor that `DamageMarkup` and, against a boss, `BossAtk` put on a shot.
double DamageFactor(bool isBoss);

struct PropBuff
{
    double BuffEndTime = 0; ///< In scene time.
    int SkillId = 0;        ///< From 1 on, the buff is worth that skill's current value instead of `Value`.
    Game::PropType PropType{};
    double Value = 0;
};

/// The timed buffs of the hero or a partner: one for each stat, and one that has run out counts 0.
class DorvoSelfActorDataBase
{
public:
    void BuffEffct(int skillId);
    void BuffEffect(PropType targetType, double value, double seconds);
    void ClearAllBuff();

    double GetBuffRateProp(PropType propType) const;
    double GetBuffBaseProp(PropType propType) const;

    /// The buff of the percentage stat that marks this one up.
    double GetRelevancyBuffRateProp(PropType propType) const;

private:
    using Buffs = OrderedMap<PropType, PropBuff>;

    Buffs& BuffsOf(PropType propType) { return IsPercentProp(propType) ? m_rateBuff : m_baseBuff; }

    Buffs m_rateBuff;
    Buffs m_baseBuff;
};

class DorvoRoleData : public DorvoSelfActorDataBase
{
public:
    double MaxHp = HeroStat(PropType::HP);
    double CurHp = MaxHp;

    double HpFraction() const { return Ratio(CurHp, MaxHp); }

    /// Takes the new maximum, and keeps the fraction.
    void UpdateData();

    /// Broadcasts the fraction that is left.
    void Hurt(double damage);
    void Recover(double value);

    /// The stat with the buffs; attack also with its damage factor.
    double GetPropByType(PropType propType, bool isBoss = false) const;
};

class DorvoPartnerData : public DorvoSelfActorDataBase
{
public:
    explicit DorvoPartnerData(int partnerId);

    double GetAtk(bool isBoss) const;

    /// Attacks a second.
    double GetASPD() const;

    /// The relics' standing changes, which add up.
    void PartnerChangeProps(PropType type, double value);
    void ResetPartnerChangeProps();

private:
    int m_partnerId;
    PropValues m_base;
    PropValues m_partnerBaseAddDic;
    PropValues m_partnerRateAddDic;
};

/// 0 for a stat that is not there.
double ValueOf(const PropValues& values, PropType propType);

}

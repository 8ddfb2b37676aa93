/*
 * Works out the stats that the hero and the partners fight with, from the player's standing values
 * and the timed buffs of the battle. Buffs sit in two maps, one for percentage stats and one for
 * plain ones, and IsPercentProp picks the map. Nothing removes a buff when its time is up: WorthOf
 * compares its end with the scene time on each read.
 */
#include "Game/BattleLogic/Actors/DorvoSelfActorDataBase.h"

#include "Framework/Runtime/EventBus.h"
#include "Game/BattleLogic/Cooldown.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/HeroInfo.h"
#include "Game/Data/Items/PartnerInfo.h"
#include "Game/Data/Items/SkillInfo.h"
#include "Game/GameDataEvents.h"

#include <algorithm>

namespace Game::inline BattleLogic
{
namespace
{

double WorthOf(const PropBuff* buff)
{
    // A buff set at 10 for 5 seconds still counts at exactly 15, and is worth 0 after that.
    if (!buff || buff->BuffEndTime < SceneTime())
        return 0;
    return buff->SkillId >= 1 ? Player().SkillInfo->GetSkillProp(buff->SkillId) : buff->Value;
}

}

bool IsPercentProp(PropType propType)
{
    return Tables().GetProp(propType)->Percent == 1;
}

double HeroStat(PropType propType)
{
    return Player().HeroInfo->GetPropByType(propType);
}

double DamageFactor(bool isBoss)
{
    // The two markups multiply: with DamageMarkup 0.2 and BossAtk 0.5 the factor is 1.2 * 1.5 =
    // 1.8 against a boss, and 1.2 otherwise.
    return (1 + HeroStat(PropType::DamageMarkup)) * (isBoss ? 1 + HeroStat(PropType::BossAtk) : 1);
}

double ValueOf(const PropValues& values, PropType propType)
{
    const double* value = values.Find(propType);
    return value ? *value : 0;
}

void DorvoSelfActorDataBase::BuffEffct(int skillId)
{
    const SkillConfig& skill = *Tables().GetSkill(skillId);
    const auto propType = skill.BaseProp;
    BuffsOf(propType).Set(propType, {SceneTime() + skill.Duration, skillId});
}

void DorvoSelfActorDataBase::BuffEffect(PropType targetType, double value, double seconds)
{
    // Skill id 0 makes WorthOf use the given value instead of asking for a skill's.
    BuffsOf(targetType).Set(targetType, {SceneTime() + seconds, 0, targetType, value});
}

void DorvoSelfActorDataBase::ClearAllBuff()
{
    m_rateBuff.Clear();
    m_baseBuff.Clear();
}

double DorvoSelfActorDataBase::GetBuffRateProp(PropType propType) const
{
    return WorthOf(m_rateBuff.Find(propType));
}

double DorvoSelfActorDataBase::GetBuffBaseProp(PropType propType) const
{
    return WorthOf(m_baseBuff.Find(propType));
}

double DorvoSelfActorDataBase::GetRelevancyBuffRateProp(PropType propType) const
{
    // A Relevancy of 0 or less means that no percentage stat marks this one up.
    const int markup = static_cast<int>(Tables().GetProp(propType)->Relevancy);
    return markup > 0 ? GetBuffRateProp(static_cast<PropType>(markup)) : 0;
}

void DorvoRoleData::UpdateData()
{
    // Read before MaxHp changes: 50 of 100 becomes 100 of 200, not 50 of 200.
    const double fraction = HpFraction();
    MaxHp = HeroStat(PropType::HP);
    CurHp = fraction * MaxHp;
}

void DorvoRoleData::Hurt(double damage)
{
    CurHp = std::max(CurHp - damage, 0.0);
    Events().Broadcast(GameDataEvents::ROLE_HURT, HpFraction());
}

void DorvoRoleData::Recover(double value)
{
    CurHp = std::min(CurHp + value, MaxHp);
}

double DorvoRoleData::GetPropByType(PropType propType, bool isBoss) const
{
    // A percentage stat adds its buff, 0.1 + 0.05 = 0.15, while a plain one is multiplied by its
    // markup, 100 * (1 + 0.2) = 120.
    if (IsPercentProp(propType))
        return HeroStat(propType) + GetBuffRateProp(propType);
    const double value = HeroStat(propType) * (1 + GetRelevancyBuffRateProp(propType));
    return propType == PropType::Atk ? value * DamageFactor(isBoss) : value;
}

DorvoPartnerData::DorvoPartnerData(int partnerId)
    : m_partnerId(partnerId), m_base{{PropType::ASPD, Tables().GetPartner(partnerId)->Aspd}}
{}

double DorvoPartnerData::GetAtk(bool isBoss) const
{
    // Relic and buff markups add up before they multiply: 0.1 and 0.2 give 1.3, not 1.32.
    const double markup = ValueOf(m_partnerRateAddDic, PropType::AtkMarkup) + GetBuffRateProp(PropType::AtkMarkup);
    return Player().PartnerInfo->GetPartnerAtk(m_partnerId) * DamageFactor(isBoss) * (1 + markup);
}

double DorvoPartnerData::GetASPD() const
{
    using enum PropType;
    const double markup =
        HeroStat(PartnerAtkSpeed) + ValueOf(m_partnerRateAddDic, PartnerAtkSpeed) + GetBuffRateProp(PartnerAtkSpeed);
    // Flat additions are marked up along with the base: base 1, relics 0.5 and a markup of 0.2
    // give 1.2 * 1.5 = 1.8.
    return (1 + markup) * (ValueOf(m_partnerBaseAddDic, ASPD) + ValueOf(m_base, ASPD) + GetBuffBaseProp(ASPD));
}

void DorvoPartnerData::PartnerChangeProps(PropType type, double value)
{
    (IsPercentProp(type) ? m_partnerRateAddDic : m_partnerBaseAddDic).FindOrAdd(type) += value;
}

void DorvoPartnerData::ResetPartnerChangeProps()
{
    // m_base and the timed buffs stay.
    m_partnerBaseAddDic.Clear();
    m_partnerRateAddDic.Clear();
}

}

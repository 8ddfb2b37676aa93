/*
 * Gathers what the stores add to each stat and answers the hero's final values. The constructor
 * copies the prop table into m_stats, RefreshHeroProp works out the values bought by level, and
 * RefreshAllProp sums all sources into a Base and a Rate for each stat. The getters combine these
 * on demand, so they are as fresh as the last refresh.
 */
#include "Game/Data/Hero/HeroPropInfo.h"

#include "Engine/Core/Log.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/Blessings/BlessInfo.h"
#include "Game/Data/Book/BookInfo.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/PropLevelInfo.h"
#include "Game/Data/Hero/RoleInfo.h"
#include "Game/Data/Institute/InstituteInfo.h"
#include "Game/Data/Items/GearInfo.h"
#include "Game/Data/Items/PartnerInfo.h"
#include "Game/Data/Items/SkillInfo.h"
#include "Game/Data/Progress/FlyBoxInfo.h"
#include "Game/Data/Relics/RelicInfo.h"
#include "Game/Data/Talents/TalentInfo.h"
#include "Game/Data/Traits/TraitInfo.h"

namespace Game::inline Data
{
namespace
{

constexpr std::pair<PropType, std::string_view> PerLevelKeys[] = {
    {PropType::Atk, "ATK_UP"},
    {PropType::HP, "HP_UP"},
    {PropType::HPRecovery, "HPRecovery_UP"},
    {PropType::ASPD, "ASPD_UP"},
    {PropType::CriticalHitChance, "CriticalHitChance_UP"},
    {PropType::CriticalHitDamage, "CriticalHitDamage_UP"},
    {PropType::DoubleShot, "DoubleShot_UP"},
    {PropType::TripleShot, "TripleShot_UP"},
};

/// The sources of these two multiply; those of every other stat add up.
bool IsMultiplier(PropType type)
{
    return type == PropType::AtkMarkup || type == PropType::HPMarkup;
}

}

HeroPropInfo::HeroPropInfo()
{
    // Slot 0 never gets a row. StatOf answers it for ids out of range, so they read as a stat
    // without a row, with nothing added.
    for (int id = 1; id < std::ssize(m_stats); ++id)
    {
        if (const auto row = Tables().GetProp(id))
            m_stats[id] = {true, row->Percent == 1, row->Relevancy, row->Relevancy2};
    }
    for (const auto& [type, key] : PerLevelKeys)
        m_baseProps.push_back({type, Tables().GetProp(type)->Base, ConstDouble(key)});
}

void HeroPropInfo::RefreshHeroProp()
{
    const PropLevelInfo& levels = *Player().PropLevelInfo;
    // Level 1 gives just the initial value: with 10 initially and 2 a level, level 4 gives 2 * 3 +
    // 10 = 16.
    for (const BaseProp& prop : m_baseProps)
        m_propDic.Set(prop.Type, prop.PerLevel * (levels.GetLevelByType(prop.Type) - 1) + prop.Initial);
    RefreshAllProp();
}

void HeroPropInfo::RefreshAllProp()
{
    for (size_t id = 0; id < m_stats.size(); ++id)
    {
        // Without this reset every refresh would add to the last one's totals. Multipliers start
        // at 1, since a product from 0 would stay 0.
        m_stats[id].Base = 0;
        m_stats[id].Rate = IsMultiplier(static_cast<PropType>(id)) ? 1 : 0;
    }

    // Rounding depends on this order.
    const GameDataManager& player = Player();
    CacheData(m_propDic);
    CacheData(player.SkillInfo->GetAllAddition());
    CacheData(player.PartnerInfo->GetAllAddition());
    CacheData(player.RoleInfo->GetAllAddition());
    CacheData(player.BookInfo->GetAllAddition());
    CacheData(player.GearInfo->GetAllAddition());
    CacheData(player.TalentInfo->GetAllAddition());
    CacheData(player.BlessInfo->GetAllAddition());
    CacheData(player.TraitInfo->GetAllAddition());
    CacheData(player.RelicInfo->GetAllAddition());
    CacheData(player.InstituteInfo->GetAllAddition());
}

void HeroPropInfo::CacheData(const PropAdditions& additions)
{
    for (const auto& [type, value] : additions)
    {
        // This also guards the index below, because an id out of range has no row.
        if (!StatOf(type).HasRow)
            continue;
        Stat& stat = m_stats[static_cast<size_t>(type)];
        if (!stat.Percent)
            stat.Base += value;
        else if (IsMultiplier(type))
            stat.Rate *= value / 100 + 1;
        else
            stat.Rate += value;
    }
}

const HeroPropInfo::Stat& HeroPropInfo::StatOf(PropType type) const
{
    const auto id = static_cast<size_t>(type);
    return m_stats[id < m_stats.size() ? id : 0];
}

double HeroPropInfo::FactorOf(const Stat& stat) const
{
    const auto markup = static_cast<PropType>(stat.Relevancy);
    if (markup == PropType::HPRecoveryMarkup) // Recovery keeps pace with HP.
        return StatOf(PropType::HPMarkup).Rate;
    // A multiplier's Rate is already a factor, while points are converted: 50 becomes 1.5. A stat
    // without a markup row gets 1.
    return IsMultiplier(markup) ? StatOf(markup).Rate : StatOf(markup).Rate / 100 + 1;
}

double HeroPropInfo::GetPropByType(PropType type) const
{
    const Stat& stat = StatOf(type);
    if (!stat.HasRow)
    {
        Log::Error(Format("no row {0} in prop", static_cast<int>(type)));
        return 0;
    }
    if (stat.Percent)
        return IsMultiplier(type) ? stat.Rate : stat.Rate / 100;
    // The second related stat's Base is added unscaled: a Base of 200, a factor of 1.5 and a
    // related Base of 30 give 330.
    return StatOf(static_cast<PropType>(stat.Relevancy2)).Base + FactorOf(stat) * stat.Base;
}

double HeroPropInfo::GetPropAddRateByType(PropType type) const
{
    // The raw Rate: a factor for the two multipliers, percentage points for other percentage
    // stats.
    return StatOf(type).Rate;
}

double HeroPropInfo::GetPropBaseByType(PropType type) const
{
    return StatOf(type).Base;
}

double HeroPropInfo::GetCombat() const
{
    using enum PropType;
    const auto stat = [this](PropType type) { return GetPropByType(type); };

    const double shots = stat(ASPD) - 1 + 1 + stat(CriticalHitChance) + (stat(CriticalHitDamage) - 1.2) / 20 +
                         stat(BossAtk) / 20 + stat(DoubleShot) + stat(TripleShot);
    const double skills = 1 + stat(SkillCD) + stat(SkillCDBlessing) + Player().FlyBoxInfo->GetCd();
    const double partners = Player().PartnerInfo->GetEquipPartnerAtks() * (stat(PartnerAtkSpeed) + 0.1);
    // Attack from GetPropByType lacks its blessing, so it is applied here; HeroInfo's value
    // already includes it and would count it twice. With HP 1000, attack 100, blessing 0.5, shots
    // 1.2, skills 1.1 and partners 50, the result is 1000 + 198 + 50 = 1248.
    return stat(HP) + stat(Atk) * (stat(AtkBlessing) + 1) * shots * skills + partners;
}

}

/*
 * Adapts the shared item and site logic to skills and works out their damage and buffs. ValueOf
 * gives the strength that damage and buff values build on, and the hero's stats or the partners'
 * attacks scale the damage. A second row of flags, parallel to the sites, remembers which hints
 * were seen.
 */
#include "Game/Data/Items/SkillInfo.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/HeroInfo.h"
#include "Game/Data/Items/PartnerInfo.h"
#include "Game/GameDataEvents.h"

namespace Game::inline Data
{

SkillInfo::SkillInfo()
    : SiteItemInfo({.Key = "skills",
                    .SiteCount = 6,
                    .FirstGate = LevelUnlockId::SkillSlotOne,
                    .ChangeEvent = GameDataEvents::SKILL_CHANGE,
                    .UpEvent = GameDataEvents::SKILL_UP,
                    .Reports = {.LevelUp = 10, .FusionSpend = 7, .FusionGain = 5}})
{}

void SkillInfo::ResetRecords()
{
    SiteItemInfo::ResetRecords();
    // Copies the freshly emptied sites to get a 0 under each site's key, so it must follow the
    // base reset.
    SiteClickedInfos = SiteInfos;
    for (const auto& [id, row] : Tables().GetSkills())
    {
        // Other types get no record, which is why ValueOf looks up a level only for this type.
        if (row.Type == SkillType::CanRelease)
            m_items.Set(id, {.Id = id});
    }
}

void SkillInfo::MapJson(JsonFields& fields)
{
    SiteItemInfo::MapJson(fields);
    // Unlike the sites themselves, the flags may be missing from a save; they then stay as they
    // are.
    MapSites(fields, "sitesClicked", "clicked", SiteClickedInfos, Absent::KeepsItsValue);
}

int SkillInfo::TargetOf(int id) const
{
    return Tables().GetSkill(id)->Target;
}

SkillInfo::LevelRow SkillInfo::LevelRowOf(const ItemData& item) const
{
    const auto& row = *Tables().GetSkillLevel(Tables().GetSkill(item.Id)->Quality, item.Level);
    return {row.Owned, row.Cost};
}

bool SkillInfo::IsUnLocked(int id) const
{
    const SkillData* skill = m_items.Find(id);
    return skill && (skill->Level != 0 || skill->Count > 0);
}

// For a skill with a record, each level above the first adds UpValue: base 120, step 10 and level
// 3 give 140.
double SkillInfo::ValueOf(int id) const
{
    const SkillConfig& row = *Tables().GetSkill(id);
    return row.BaseValue + (row.Type == SkillType::CanRelease ? (m_items.At(id).Level - 1) * row.UpValue : 0);
}

double SkillInfo::GetSkillAtk(int id) const
{
    const HeroInfo& hero = *Player().HeroInfo;
    double attack = 0;
    if (Tables().GetSkill(id)->AttackType == SkillAttackType::OnlyPartner)
    {
        const PartnerInfo& partners = *Player().PartnerInfo;
        for (const auto& [partnerId, partner] : partners.PartnerInfos())
            attack += partners.GetPartnerAtk(partnerId);
    }
    else
        attack = hero.GetPropByType(PropType::Atk) * (hero.GetPropByType(PropType::DamageMarkup) + 1);
    // The value is a percentage, the markups are fractions. Attack 1000, damage markup 0.5, value
    // 140 and skill markup 0.2 give 1000 * 1.5 * 1.4 * 1.2 = 2520.
    return attack * (ValueOf(id) / 100) * (hero.GetPropByType(PropType::SkillAtk) + 1);
}

double SkillInfo::GetSkillProp(int id) const
{
    const bool isPercent = Tables().GetProp(Tables().GetSkill(id)->BaseProp)->Percent == 1;
    return isPercent ? ValueOf(id) / 100 : ValueOf(id);
}

double SkillInfo::GetSkillPropAddRate(int skillId) const
{
    // Uses the table value alone, so neither level nor record matters.
    return Tables().GetSkill(skillId)->BaseValue / 100.0;
}

void SkillInfo::ClickedSkill(int site)
{
    // Only the first click writes a save.
    if (int& clicked = SiteClickedInfos.At(site); clicked == 0)
    {
        clicked = 1;
        Save();
    }
}

}

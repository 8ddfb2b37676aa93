/*
 * Adapts the shared item and site logic to the partner tables. The base class calls back for
 * fusion targets and level rows, while the attack methods scale table values by the hero's current
 * attack. Equipping changes that sum, so it announces a property change as well.
 */
#include "Game/Data/Items/PartnerInfo.h"

#include "Framework/Runtime/EventBus.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/HeroInfo.h"
#include "Game/GameDataEvents.h"

namespace Game::inline Data
{

PartnerInfo::PartnerInfo()
    : SiteItemInfo({.Key = "partners",
                    .SiteCount = 5,
                    .FirstGate = LevelUnlockId::PartnerSlotOne,
                    .ChangeEvent = GameDataEvents::PARTNER_CHANGE,
                    .UpEvent = GameDataEvents::PARTNER_UP,
                    .Reports = {.LevelUp = 8, .FusionSpend = 11, .FusionGain = 6}})
{}

// The base clears the store first; each table row then gets a record at level 0 without copies, so
// partners who are not owned are held too.
void PartnerInfo::ResetRecords()
{
    SiteItemInfo::ResetRecords();
    for (const auto& [id, row] : Tables().GetPartners())
        m_items.Set(id, {.Id = id});
}

int PartnerInfo::TargetOf(int id) const
{
    return Tables().GetPartner(id)->Target;
}

PartnerInfo::LevelRow PartnerInfo::LevelRowOf(const ItemData& item) const
{
    const auto& row = *Tables().GetPartnerLevel(Tables().GetPartner(item.Id)->Quality, item.Level);
    return {row.Owned, row.Cost};
}

double PartnerInfo::GetPartnerAtk(int id) const
{
    const PartnerConfig& row = *Tables().GetPartner(id);
    const PartnerData* partner = m_items.Find(id);
    // Level 1 is the base: with Atk 2, AtkUP 0.5 and level 5 the factor is 2 + 4 * 0.5 = 4.
    const int levelsGained = partner && partner->Level > 1 ? partner->Level - 1 : 0;
    return Player().HeroInfo->GetPropByType(PropType::Atk) * (row.Atk + levelsGained * row.AtkUP);
}

double PartnerInfo::GetEquipPartnerAtks() const
{
    double sum = 0;
    for (const auto& [site, id] : SiteInfos)
    {
        // A partner on a site whose gate is closed adds nothing.
        if (id != 0 && IsSiteOpen(site))
            sum += GetPartnerAtk(id);
    }
    return sum;
}

void PartnerInfo::Equip(int site, int id)
{
    SiteItemInfo::Equip(site, id);
    Events().Broadcast(GameDataEvents::PROP_CHANGE); // The combat value counts the partners on sites.
}

}

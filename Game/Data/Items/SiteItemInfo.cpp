/*
 * Keeps the items and sites that skills and partners have in common, with the differences supplied
 * by m_kind and LevelRowOf. Equipping and upgrading change the records, save them and broadcast
 * the events of the kind. The queries for badges and buttons only read the same records and the
 * unlock gates.
 */
#include "Game/Data/Items/SiteItemInfo.h"

#include "Framework/Runtime/EventBus.h"
#include "Game/Utility/BigNumbers.h"
#include "Game/Utility/Unlocks.h"

#include <algorithm>

namespace Game::inline Data
{

void SiteItemInfo::ResetRecords()
{
    m_items.Clear();
    for (int site = 0; site < m_kind.SiteCount; ++site)
        SiteInfos.Set(site, 0);
}

void SiteItemInfo::MapJson(JsonFields& fields)
{
    JsonObject items{[this](JsonFields& rows) {
        MapRows(rows, m_items, "id",
                [](JsonFields& row, ItemData& item) { row("level", item.Level)("count", item.Count); });
    }};
    fields(m_kind.Key, items);
    MapSites(fields, "sites", "id", SiteInfos, Absent::Fails);
}

// Sites are matched by position, so the keys must run from 0 without gaps. The elements start with
// the current values: writing emits them, and the copy back then changes nothing. Elements beyond
// the last site are ignored.
void SiteItemInfo::MapSites(JsonFields& fields, std::string_view key, std::string_view member,
                            OrderedMap<int, int>& sites, Absent absent)
{
    std::vector<OrderedMap<std::string, int>> elements;
    for (const auto& [site, value] : sites)
        elements.push_back({{std::string(member), value}});

    absent == Absent::Fails ? fields(key, elements) : fields.Optional(key, elements);
    for (int site = 0; site < std::min(std::ssize(sites), std::ssize(elements)); ++site)
        sites.At(site) = elements[site].At(member);
}

void SiteItemInfo::CheckRecords() const
{
    for (const auto& [id, item] : m_items)
        CheckRange(Format("the level of {0}", id), item.Level, 0, ItemData::MaxLevel);
    for (const auto& [site, id] : SiteInfos)
        CheckItemOrNone(id);
}

void SiteItemInfo::CollectAdditions()
{
    double sum = 0;
    for (const auto& [id, item] : m_items)
    {
        // Level 0 has no bonus yet. Any higher level counts, whether or not the item is on a site.
        if (item.Level > 0)
            sum += CommonUtils::ConfigStringToDouble(LevelRowOf(item).Owned);
    }
    AddProp(PropType::AtkMarkup, sum);
}

int SiteItemInfo::GetCostCount(int id) const
{
    const ItemData* item = m_items.Find(id);
    return item ? CostOf(*item) : 0;
}

bool SiteItemInfo::IsCanUpgrade(int id) const
{
    const ItemData* item = m_items.Find(id);
    return item && (CanLevelUp(*item) || CanFuse(*item));
}

// Also true when the only possible step is a fusion.
bool SiteItemInfo::IsCanLevelUp() const
{
    return std::ranges::any_of(m_items, [this](const auto& entry) { return IsCanUpgrade(entry.first); });
}

bool SiteItemInfo::IsSiteOpen(int site) const
{
    return CommonUtils::GetLevelUnlockValue(GetSiteGate(site));
}

// An id of 0 finds the first empty site, open or not; FindVacantSite also asks for the gate.
std::optional<int> SiteItemInfo::FindSite(int id) const
{
    const auto found = std::ranges::find_if(SiteInfos, [id](const auto& site) { return site.second == id; });
    return found != SiteInfos.end() ? std::optional(found->first) : std::nullopt;
}

std::optional<int> SiteItemInfo::FindVacantSite() const
{
    const auto isVacant = [this](const auto& site) { return site.second == 0 && IsSiteOpen(site.first); };
    const auto found = std::ranges::find_if(SiteInfos, isVacant);
    return found != SiteInfos.end() ? std::optional(found->first) : std::nullopt;
}

bool SiteItemInfo::RedPoint() const
{
    // Until the first site opens there is no badge, even for an item that could be upgraded.
    return IsSiteOpen(0) && (FindVacantSite() || IsCanLevelUp());
}

void SiteItemInfo::Equip(int site, int id)
{
    // Checked before the write, so that a rejected id leaves the site as it was.
    CheckItemOrNone(id);
    SiteInfos.At(site) = id;
    Save();
    Events().Broadcast(m_kind.ChangeEvent);
}

// UpgradeItems only changes records and result lists, so the rest happens here. The additions are
// published before the events, and the events go out even if no item had enough copies.
void SiteItemInfo::Upgrade(const std::vector<int>& ids)
{
    UpgradeItems(ids);
    PublishAdditions();
    Events().Broadcast(m_kind.ChangeEvent);
    Events().Broadcast(m_kind.UpEvent);
    Save();
}

}

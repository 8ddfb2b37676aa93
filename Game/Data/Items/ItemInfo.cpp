/*
 * Moves copies of items through grants, levels and fusions, reporting each gain and spend.
 * UpgradeItems levels an item as far as its copies go and then fuses what is left, leaving
 * publishing and saving to its caller, while Grant does both itself.
 */
#include "Game/Data/Items/ItemInfo.h"

#include "Game/Data/GameDataManager.h"

#include <algorithm>

namespace Game::inline Data
{

void ItemInfo::CheckItemOrNone(int id) const
{
    if (id != 0)
        CheckItem(id);
}

bool ItemInfo::CanFuse(const ItemData& item) const
{
    return item.IsMax() && TargetOf(item.Id) > 0 && item.Count >= CostOf(item);
}

void ItemInfo::UpgradeItems(const std::vector<int>& ids)
{
    // The lists describe a single run, so the previous one's entries must go.
    m_levelUpList.clear();
    m_levelUpLevelList.clear();
    m_synthesisList.clear();
    for (const int id : ids)
    {
        ItemData* item = m_items.Find(id);
        if (item && CanLevelUp(*item))
            LevelUp(*item);
        // Asked after levelling, since that may have brought the item to the top with copies to
        // spare.
        if (item && CanFuse(*item))
            Fuse(*item);
    }
}

void ItemInfo::LevelUp(ItemData& item)
{
    m_levelUpList.push_back(item.Id);
    // This is the level before the loop raises it.
    m_levelUpLevelList.push_back(item.Level);
    while (CanLevelUp(item))
    {
        // Read before the level rises, because the cost depends on it.
        const int cost = CostOf(item);
        item.Count -= cost;
        ++item.Level;
        Player().ReportUseAssets(item.Id, cost, GetSources().LevelUp);
    }
}

void ItemInfo::Fuse(ItemData& item)
{
    const int cost = CostOf(item);
    if (cost <= 0)
        throw Error(Format("fusing item {0} takes no copies", item.Id));

    // Whole fusions only: 23 copies at a cost of 5 make 4 fusions, take 20 and leave 3.
    const int fusions = item.Count / cost;
    AddCopies(TargetOf(item.Id), fusions, GetSources().FusionGain);
    item.Count -= fusions * cost;
    m_synthesisList.push_back(item.Id);
    Player().ReportUseAssets(item.Id, fusions * cost, GetSources().FusionSpend);
}

ItemData& ItemInfo::AddCopies(int id, int count, int pathType)
{
    ItemData& item = m_items.At(id);
    // Has to be asked before the count changes.
    if (!item.IsOwned())
        Player().AddNewItems(id);
    item.Count = ToInt(static_cast<double>(item.Count) + count);
    Player().ReportGetAssets(id, count, pathType);
    return item;
}

void ItemInfo::Grant(const OrderedMap<int, int>& counts, int pathType)
{
    // All ids are checked before the first copy is added.
    for (const auto& [id, count] : counts)
        CheckItem(id);

    for (const auto& [id, count] : counts)
    {
        m_items.FindOrAdd(id).Id = id;
        ItemData& item = AddCopies(id, count, pathType);
        // Lifts a fresh record to level 1 and leaves a higher level alone.
        item.Level = std::max(item.Level, 1);
    }
    PublishAdditions();
    Save();
}

void ItemInfo::GrantEach(const std::vector<int>& ids, int pathType)
{
    OrderedMap<int, int> counts;
    // Repeated ids are merged: 7, 7, 9 becomes two of 7 and one of 9, with a single save.
    for (const int id : ids)
        ++counts.FindOrAdd(id);
    Grant(counts, pathType);
}

}

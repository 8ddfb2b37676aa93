#pragma once

#include "Game/Data/Growth/GrowthInfo.h"

namespace Game::inline Data
{

/// A piece of gear, a skill or a partner.
struct ItemData
{
    static constexpr int MaxLevel = 100;

    int Id = 0;
    int Level = 0;
    int Count = 0; ///< Copies that are not spent yet.

    bool IsOwned() const { return Count > 0 || Level > 1; }
    bool IsMax() const { return Level >= MaxLevel; }

    /// The level to show: 0 until the item is owned.
    int CorrectionLevel() const { return IsOwned() ? Level : 0; }
};

/// A store of items that are won as copies. Copies raise an item to the top level, and there fuse into a better item.
class ItemInfo : public GrowthInfo
{
public:
    /// In table order.
    std::vector<int> GetIds() const { return m_items.Keys(); }
    const ItemData& GetItem(int id) const { return m_items.At(id); }

    /// The item that fusion makes, 0 or less for none. Throws for an id without a row.
    virtual int TargetOf(int id) const = 0;

    /// What the last upgrade did: the items that it levelled, the level that each had before, and those that it fused.
    const std::vector<int>& GetLevelUpList() const { return m_levelUpList; }
    const std::vector<int>& GetLevelUpLevelList() const { return m_levelUpLevelList; }
    const std::vector<int>& GetSynthesisList() const { return m_synthesisList; }

protected:
    /// The source codes that a store reports its upgrades under.
    struct Sources
    {
        int LevelUp = -1;
        int FusionSpend = -1;
        int FusionGain = -1;
    };

    /// The copies that the item's next level takes, or at the top level one fusion.
    virtual int CostOf(const ItemData& item) const = 0;
    virtual Sources GetSources() const { return {}; }

    void CheckItem(int id) const { static_cast<void>(TargetOf(id)); }
    void CheckItemOrNone(int id) const;

    bool CanLevelUp(const ItemData& item) const { return !item.IsMax() && item.Count >= CostOf(item); }
    bool CanFuse(const ItemData& item) const;

    /// Levels and fuses each item as far as its copies reach, and notes the results. Neither publishes nor saves.
    void UpgradeItems(const std::vector<int>& ids);

    /// Both grant all or, when an id has no row, nothing. Each entry of the list is one copy.
    void Grant(const OrderedMap<int, int>& counts, int pathType);
    void GrantEach(const std::vector<int>& ids, int pathType);

    OrderedMap<int, ItemData> m_items;

private:
    void LevelUp(ItemData& item);
    void Fuse(ItemData& item);
    ItemData& AddCopies(int id, int count, int pathType);

    std::vector<int> m_levelUpList;
    std::vector<int> m_levelUpLevelList;
    std::vector<int> m_synthesisList;
};

}

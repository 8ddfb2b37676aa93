#pragma once

#include "Game/Configs/Records/ProgressConfigs.h"
#include "Game/Data/Items/ItemInfo.h"

namespace Game::inline Data
{

/// What skills and partners share: every owned one raises attack, and a row of sites holds those that fight.
class SiteItemInfo : public ItemInfo
{
public:
    /// The row of the item's quality and level.
    struct LevelRow
    {
        std::string_view Owned;
        int Cost;
    };

    /// That of level 1 for an item that is not owned.
    LevelRow GetLevelRow(int id) const { return LevelRowOf(GetItem(id)); }

    /// The copies that the item's next level or fusion takes; 0 for an id that the store does not hold.
    int GetCostCount(int id) const;
    bool IsCanUpgrade(int id) const;
    bool IsCanLevelUp() const;

    /// Badge: an open site is empty, or an item can be upgraded.
    bool RedPoint() const;

    /// The "levelUnlock" row that opens the site.
    int GetSiteGate(int site) const { return static_cast<int>(m_kind.FirstGate) + site; }
    bool IsSiteOpen(int site) const;

    /// The first site that holds the item, and the first that is open and empty.
    std::optional<int> FindSite(int id) const;
    std::optional<int> FindVacantSite() const;

    /// Puts the item, or 0 for none, on the site; saves and announces it.
    virtual void Equip(int site, int id);

    /// The item that the details screen shows. It is not saved.
    int GetOpenId() const { return m_openId; }
    void SetOpenId(int id) { m_openId = id; }

    void SingleUpgrade(int id) { Upgrade({id}); }
    void OneKeyUpgrade() { Upgrade(m_items.Keys()); }

    /// The item on each site, counted from 0; 0 where it is empty.
    OrderedMap<int, int> SiteInfos;

protected:
    struct Kind
    {
        std::string_view Key; ///< Of the items in the saved text.
        int SiteCount;
        LevelUnlockId FirstGate;
        std::string_view ChangeEvent;
        std::string_view UpEvent;
        Sources Reports;
    };

    explicit SiteItemInfo(const Kind& kind) : m_kind(kind) {}

    void MapJson(JsonFields& fields) override;
    virtual LevelRow LevelRowOf(const ItemData& item) const = 0;

    /// Leaves no items, and every site empty.
    void ResetRecords() override;

    /// Maps a value for each site as an array of objects with one member. A short array leaves the rest alone.
    static void MapSites(JsonFields& fields, std::string_view key, std::string_view member, OrderedMap<int, int>& sites,
                         Absent absent);

private:
    void CheckRecords() const override;
    void CollectAdditions() override;
    int CostOf(const ItemData& item) const override { return item.Level == 0 ? 1 : LevelRowOf(item).Cost; }
    Sources GetSources() const override { return m_kind.Reports; }
    void Upgrade(const std::vector<int>& ids);

    Kind m_kind;
    int m_openId = 0;
};

}

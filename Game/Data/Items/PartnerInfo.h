#pragma once

#include "Game/Data/Items/SiteItemInfo.h"

namespace Game::inline Data
{

using PartnerData = ItemData;

/// The hero's companions, and the five sites of those who fight.
class PartnerInfo : public SiteItemInfo
{
public:
    PartnerInfo();

    const OrderedMap<int, PartnerData>& PartnerInfos() const { return m_items; }
    Checked<const PartnerData> GetPartnerData(int id) const { return m_items.Find(id); }
    int GetPartnerCorrectionLevelById(int partnerId) const { return m_items.At(partnerId).CorrectionLevel(); }

    /// A multiple of the hero's attack. A partner who is not owned counts as level 1.
    double GetPartnerAtk(int id) const;

    /// The attacks of the partners on open sites, added up.
    double GetEquipPartnerAtks() const;

    void Equip(int site, int id) override;

    void AddPartner(int id, int count, int pathType) { Grant({{id, count}}, pathType); }
    void AddPartnersByDic(const OrderedMap<int, int>& dic, int pathType) { Grant(dic, pathType); }
    void AddPartners(const std::vector<int>& list, int pathType) { GrantEach(list, pathType); }

private:
    void ResetRecords() override;
    int TargetOf(int id) const override;
    LevelRow LevelRowOf(const ItemData& item) const override;
};

}

#pragma once

#include "Game/Data/Items/SiteItemInfo.h"

namespace Game::inline Data
{

using SkillData = ItemData;

/// The skills that can be won, and the six sites of the skill bar. A hero's own skill has no record here.
class SkillInfo : public SiteItemInfo
{
public:
    SkillInfo();

    const OrderedMap<int, SkillData>& SkillInfos() const { return m_items; }
    bool IsUnLocked(int id) const;
    int GetSkillCorrectionLevelById(int skillId) const { return m_items.At(skillId).CorrectionLevel(); }

    /// The damage of one release. This and the next two take a hero's own skill as well.
    double GetSkillAtk(int id) const;

    /// What the skill's buff adds to its stat; a fraction for a percentage stat.
    double GetSkillProp(int id) const;
    double GetSkillPropAddRate(int skillId) const;

    void EquipSkill(int site, int id) { Equip(site, id); }

    /// The site's hint has been seen, for good.
    void ClickedSkill(int site);

    void AddSkill(int id, int count, int pathType) { Grant({{id, count}}, pathType); }
    void AddSkillsByDic(const OrderedMap<int, int>& dic, int pathType) { Grant(dic, pathType); }
    void AddSkills(const std::vector<int>& list, int pathType) { GrantEach(list, pathType); }

    /// 1 for each site whose hint has been seen, else 0.
    OrderedMap<int, int> SiteClickedInfos;

private:
    void MapJson(JsonFields& fields) override;
    void ResetRecords() override;
    int TargetOf(int id) const override;
    LevelRow LevelRowOf(const ItemData& item) const override;

    /// The skill's strength at its level.
    double ValueOf(int id) const;
};

}

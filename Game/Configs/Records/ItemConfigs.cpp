/*
 * Reads gear, skills and partners, plus the level tables that they share by quality. Items are
 * keyed by the id in the row's name. Level rows are keyed by TableKey, the pair of quality and
 * level, so their tables are instantiated with QualityLevel.
 */
#include "Game/Configs/Records/ItemConfigs.h"

#include "Game/Configs/Table.Rows.h"

namespace Game::inline Configs
{

void GearConfig::Read(RowFields& row)
{
    row.Key(Id);
    row("type", Type)("quality", Quality)("name", Name, Translated)("icon", Icon)("equip", Equip, BigNumber);
    row("equipUP", EquipUp, BigNumber)("rate", Rate)("target", Target);
}

void GearLevelConfig::Read(RowFields& row)
{
    // Key is not called, as the record has no id: the row for quality 3 at level 7 is held under
    // {3, 7}. Both columns must therefore be filled before TableKey is used.
    row("quality", Quality)("level", Level)("owned", Owned, BigNumber)("cost", Cost);
}

void SkillConfig::Read(RowFields& row)
{
    row.Key(Id);
    row("type", Type)("quality", Quality)("icon1", Icon1)("icon2", Icon2)("name", Name, Translated);
    // The strings are the table's own column names, so "skilPrefab" and "tiggerCnt" may change
    // only together with the table.
    row("desc", Desc, Translated)("bulletType", BulletType)("attackType", AttackType)("skilPrefab", SkillPrefab);
    row("fireId", FireId)("cd", CD)("tiggerCnt", TiggerCnt)("duration", Duration)("animationDur", AnimationDur);
    row("range", Range)("fireSound", FireSound)("bombSound", BombSound)("expEffect", ExpEffect);
    row("HurtEffect", HurtEffect)("baseProp", BaseProp)("baseValue", BaseValue)("upValue", UpValue)("rate", Rate);
    row("target", Target);
}

void SkillLevelConfig::Read(RowFields& row)
{
    // Owned stays a big-number text here, while GearLevelConfig converts it on reading.
    row("quality", Quality)("level", Level)("owned", Owned)("cost", Cost);
    int unusedId = 0;
    row.Key(unusedId); // The row's name must be a number all the same.
}

void PartnerConfig::Read(RowFields& row)
{
    row.Key(Id);
    row("viewUrl", ViewUrl)("quality", Quality)("name", Name, Translated)("icon", Icon)("bulletId", BulletId);
    row("atk", Atk)("atkUP", AtkUP)("aspd", Aspd)("rate", Rate)("flg", Flg)("target", Target);
}

std::vector<int> PartnerConfig::GetFlgList() const
{
    // Parses Flg anew on each call and returns a fresh list. Read keeps only the text, so a tag
    // that is no number shows up here and not at loading.
    return NumberList(Flg);
}

void PartnerLevelConfig::Read(RowFields& row)
{
    row.Key(Id);
    row("quality", Quality)("level", Level)("owned", Owned)("cost", Cost);
}

void PartnerTagConfig::Read(RowFields& row)
{
    row.Key(Id);
    row("name", Name, Translated);
}

template class Table<GearConfig>;
template class Table<GearLevelConfig, QualityLevel>;
template class Table<SkillConfig>;
template class Table<SkillLevelConfig, QualityLevel>;
template class Table<PartnerConfig>;
template class Table<PartnerLevelConfig, QualityLevel>;
template class Table<PartnerTagConfig>;

}

/*
 * Loads heroes, their experience steps, the stats and the gold costs of raising stats. Heroes and
 * stats are keyed by id, experience by level and costs by the first level of a band.
 */
#include "Game/Configs/Records/HeroConfigs.h"

#include "Game/Configs/Table.Rows.h"

namespace Game::inline Configs
{

void HeroConfig::Read(RowFields& row)
{
    row.Key(Id);
    row("viewUrl", ViewUrl)("name", Name, Translated)("heroType", HeroType)("grade", Grade)("icon", Icon);
    row("uiAnim", UIAnim)("speed", Speed)("bulletId", BulletId)("range", Range)("skillId", SkillId);
    row("skillUnlockLv", SkillUnlockLv)("maxLevel", MaxLevel)("unlockPropLvs", UnlockPropLvs)("props", Props);
    row("propValues", PropValues)("unlockType", UnlockType)("unlockCost", UnlockCost);
    // The same three columns are read again as lists, beside the raw texts above. Entries with the
    // same index belong together: unlock levels 10 and 20, stats 1 and 3 and values 5 and 8 give 8
    // of stat 3 at level 20. Their lengths are not compared here.
    row("unlockPropLvs", UnlockList, IntList)("props", PropList, IntList)("propValues", PropValueList, IntList);
}

void HeroLevelExpConfig::Read(RowFields& row)
{
    row.Key(Level);
    row("exp", Exp);
}

void PropConfig::Read(RowFields& row)
{
    row.Key(Id);
    row("name", Name, Translated)("color", Color)("icon", Icon)("desc", Desc, Translated)("percent", Percent);
    row("base", Base)("levelMax", LevelMax)("relevancy", Relevancy)("display", Display)("relevancy2", Relevancy2);
}

void PropLevelConfig::Read(RowFields& row)
{
    // A row named 101 with a LevelMax of 200 also covers level 150, which is no key itself, so a
    // cost is found by its band and not by its level.
    row.Key(LevelMin);
    // Each stat takes two columns, a base cost through BigNumber and a plain rate. With a LevelMin
    // of 10, a base of 100 and a rate of 1.1, level 12 costs 100 x 1.1^2 = 121.
    row("levelmax", LevelMax)("ATK", ATK, BigNumber)("AttackRate", AttackRate)("HP", HP, BigNumber)("HpRate", HpRate);
    row("HP Recovery", HPRecovery, BigNumber)("RecoverRate", RecoverRate)("ASPD", ASPD, BigNumber);
    row("ASPDRate", ASPDRate)("Critical Hit Chance", CriticalHitChance, BigNumber)("CritRate", CritRate);
    row("Critical Hit Damage", CriticalHitDamage, BigNumber)("CritDmgRate", CritDmgRate);
    row("Double Shot", DoubleShot, BigNumber)("DoubleShotsRate", DoubleShotsRate);
    row("Triple Shot", TripleShot, BigNumber)("TripleShotsRate", TripleShotsRate);
}

template class Table<HeroConfig>;
template class Table<HeroLevelExpConfig>;
template class Table<PropConfig>;
template class Table<PropLevelConfig>;

}

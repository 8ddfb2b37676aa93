/*
 * Maps the members of three relic tables onto records, keyed by the number in each row's name, and
 * instantiates the Table methods that Table.h only declares.
 */
#include "Game/Configs/Records/RelicConfigs.h"

#include "Game/Configs/Table.Rows.h"

namespace Game::inline Configs
{

void RelicConfig::Read(RowFields& row)
{
    row.Key(Id);
    row("type", Type)("name", Name, Translated)("icon", Icon)("desc", Desc, Translated)("props", Props);
    row("owned", Owned)("ownedUP", OwnedUp)("maxLevel", MaxLevel)("effectType", EffectType)("Params1", Params1);
    row("Params2", Params2)("skillProps", SkillProps)("propValues", PropValues)("effectUp", EffectUp)("rate", Rate);
}

// The key counts the relics already unlocked, so row 3 holds the price of the fourth.
void RelicCostConfig::Read(RowFields& row)
{
    row.Key(Count);
    row("cost", Cost, BigNumber)("relicId", RelicId);
}

void RelicLevelConfig::Read(RowFields& row)
{
    row.Key(Id);
    row("type", Type)("level", Level)("cost", Cost, BigNumber);
}

template class Table<RelicConfig>;
template class Table<RelicCostConfig>;
template class Table<RelicLevelConfig>;

}

/*
 * Fills the records of the talent, trait, blessing and collection tables and instantiates their
 * tables. What the row's name means differs: some records take it as an id, others as a kind, a
 * quality or a blessing type. Texts marked Translated are converted while the row is read.
 */
#include "Game/Configs/Records/GrowthConfigs.h"

#include "Game/Configs/Table.Rows.h"

namespace Game::inline Configs
{

void MasteryConfig::Read(RowFields& row)
{
    row.Key(Id);
    row("pre", Pre, NumberList)("layer", Layer)("maxLevel", MaxLevel)("costSp", CostSp)("icon", Icon);
    row("propType", PropType)("propAdd", PropAdd);
}

void TraitConfig::Read(RowFields& row)
{
    row.Key(Id);
    row("propType", PropType)("quality", Quality)("propAdd", PropAdd);
}

void TraitCostConfig::Read(RowFields& row)
{
    row.Key(Id);
    // The row for a re-roll with two locked traits is the one with Id 3, since Id is one more than
    // the locked count.
    row("count", Count)("cost", Cost);
}

void TraitKindConfig::Read(RowFields& row)
{
    row.Key(Kind);
    row("prop", Prop)("icon", Icon);
}

void TraitLevelConfig::Read(RowFields& row)
{
    row.Key(Quality);
    row("rate", Rate);
}

void BlessLevelConfig::Read(RowFields& row)
{
    row.Key(Id);
    // Type and Level are read apart from Id, and nothing here compares them. Type 2 at level 5
    // must be row (2 - 1) x 30 + 5 = 35, and a level above 30 would run into the ids of the next
    // type.
    row("type", Type)("level", Level)("exp", Exp)("addition1", Addition1)("addition2", Addition2);
}

void BlessTypeConfig::Read(RowFields& row)
{
    row.Key(Type);
    row("name", Name, Translated)("icon", Icon)("desc", Desc, Translated);
}

void CollectionConfig::Read(RowFields& row)
{
    row.Key(Id);
    row("type", Type)("name", Name, Translated)("ids", Ids)("prop", Prop)("addBaseValue", AddBaseValue);
}

template class Table<MasteryConfig>;
template class Table<TraitConfig>;
template class Table<TraitCostConfig>;
template class Table<TraitKindConfig>;
template class Table<TraitLevelConfig>;
template class Table<BlessLevelConfig>;
template class Table<BlessTypeConfig>;
template class Table<CollectionConfig>;

}

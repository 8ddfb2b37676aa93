/*
 * Maps the rows of the dungeon tables to records and instantiates their tables; the converter
 * given after a member decides how its column's text becomes a number.
 */
#include "Game/Configs/Records/DungeonConfigs.h"

#include "Game/Configs/Table.Rows.h"

namespace Game::inline Configs
{

void BossRushConfig::Read(RowFields& row)
{
    row.Key(Id);
    // These two are the boss's own HP and damage, read without the BigNumber that the other
    // dungeon records pass for their columns of the same names.
    row("name", Name)("enemy", Enemy)("count", Count)("multiHP", MultiHP)("multiAttack", MultiAttack);
}

void BossRushRewardConfig::Read(RowFields& row)
{
    row.Key(Id);
    row("reward", Reward)("multiHP", MultiHP, BigNumber)("multiAttack", MultiAttack, BigNumber);
}

void GoldRushConfig::Read(RowFields& row)
{
    row.Key(Id);
    // The column called "name" holds a number, the gold of the level, so it goes to RewardCount.
    row("name", RewardCount, BigNumber)("enemy", Enemy)("multiHP", MultiHP, BigNumber);
    row("multiAttack", MultiAttack, BigNumber);
}

void CaveRushConfig::Read(RowFields& row)
{
    row.Key(Id);
    row("reward", Reward, BigNumber)("caveId", CaveId)("caveHP", CaveHP, BigNumber)("wave1", Wave1)("wave2", Wave2);
    row("wave3", Wave3)("wave4", Wave4)("wave5", Wave5)("multiHP", MultiHP, BigNumber);
    row("multiAttack", MultiAttack, BigNumber);
}

void DwarvenKingConfig::Read(RowFields& row)
{
    row.Key(Id);
    // An hp of 2.5 is reached once the damage is 2.5 times the boss's HP. A reward of "3,2;4,1"
    // gives two of quality 3 and one of quality 4.
    row("hp", Hp, BigNumber)("tailt", Tailt)("reward", Reward)("atkMulit", AtkMulit, BigNumber);
}

template class Table<BossRushConfig>;
template class Table<BossRushRewardConfig>;
template class Table<GoldRushConfig>;
template class Table<CaveRushConfig>;
template class Table<DwarvenKingConfig>;

}

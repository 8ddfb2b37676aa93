/*
 * Binds the columns of the battle tables to record members, with Key taking the id from the row's
 * name, and instantiates a Table for each record so that sources without Table.Rows.h can link to
 * it.
 */
#include "Game/Configs/Records/BattleConfigs.h"

#include "Game/Configs/Table.Rows.h"

namespace Game::inline Configs
{

void LevelConfig::Read(RowFields& row)
{
    row.Key(Id);
    // Wave texts stay unparsed here: "101,5;102,3" stands for five of enemy 101 and three of enemy
    // 102.
    row("upload", Upload)("difficulty", Difficulty)("level", Level)("scene", Scene)("wave1", Wave1)("wave2", Wave2);
    row("wave3", Wave3)("wave4", Wave4)("wave5", Wave5)("obtain", Obtain)("obtainGearRate", ObtainGearRate);
    row("obtainWidget", ObtainWidget)("multiHP", MultiHP, BigNumber)("multiAttack", MultiAttack, BigNumber);
    row("multiGold", MultiGold, BigNumber)("multiBossHP", MultiBossHP, BigNumber);
    row("multiBossAttack", MultiBossAttack, BigNumber);
}

void EnemyConfig::Read(RowFields& row)
{
    row.Key(Id);
    // EnemyType is the member here; inside the struct it hides the enumeration of the same name.
    row("viewUrl", ViewUrl)("type", EnemyType)("uiAnim", UiAnim)("speed", Speed)("bulletId", BulletId);
    row("hurtEffect", HurtEffect)("range", Range)("fre", Fre)("damage", Damage)("hp", Hp)("gold", Gold);
    row("multi", Multi);
}

void BulletConfig::Read(RowFields& row)
{
    row.Key(Id);
    row("viewUrl", ViewUrl)("track", track)("speed", Speed)("bomb", Bomb)("fireSound", FireSound);
    row("hurtSound", HurtSound)("range", Range)("multi", Multi);
}

void FlyboxConfig::Read(RowFields& row)
{
    row.Key(Id);
    // Count stays a text because its form depends on the row: plain minutes in one, a pair in
    // another.
    row("Des", Des, Translated)("icon", Icon)("Count", Count);
}

template class Table<LevelConfig>;
template class Table<EnemyConfig>;
template class Table<BulletConfig>;
template class Table<FlyboxConfig>;

}

/*
 * Builds a wave from a text, from enemy ids, from rows or from ready entries. The constructors all
 * end in the Add that takes an entry, which appends to both lists at once and so keeps an id and
 * its entry at the same index.
 */
#include "Game/BattleLogic/Waves/DorvoEnemyGroup.h"

namespace Game::inline BattleLogic
{

BattleEnemyConfig::BattleEnemyConfig(const Configs::EnemyConfig& config) : BattleEnemyConfig(config, 1, config.Fre, 0)
{}

BattleEnemyConfig::BattleEnemyConfig(const Configs::EnemyConfig& config, int forward, double atkRate,
                                     double stopMoveDistce)
    : EnemyConfig(config), Forward(forward), Speed(config.Speed), Fre(atkRate), Range(config.Range),
      StopDistance(stopMoveDistce)
{}

DorvoEnemyGroup::DorvoEnemyGroup(std::string_view wave)
{
    for (const std::string& item : Split(wave, ';', EmptyPieces::Skip))
    {
        const auto fields = Split(item, ',');
        if (fields.size() < 2)
            throw Error(Format("the wave item \"{0}\" has no count", item));
        // "101,3;102,1" adds enemy 101 three times and then 102 once. A count of 0 or less adds
        // nothing, and fields after the second are ignored.
        for (int left = ParseInt(fields[1]); left > 0; --left)
            Add(*Tables().GetEnemy(ParseInt(fields[0])));
    }
}

DorvoEnemyGroup::DorvoEnemyGroup(const std::vector<int>& enemyIdList)
{
    for (const int id : enemyIdList)
        Add(*Tables().GetEnemy(id));
}

DorvoEnemyGroup::DorvoEnemyGroup(const std::vector<EnemyConfig>& enemyList)
{
    for (const EnemyConfig& row : enemyList)
        Add(row);
}

DorvoEnemyGroup::DorvoEnemyGroup(const std::vector<Entry>& enemyList)
{
    for (const Entry& entry : enemyList)
        Add(entry);
}

void DorvoEnemyGroup::Add(const EnemyConfig& row)
{
    // A new object for each call, so changing one entry leaves others of the same enemy alone.
    Add(std::make_shared<BattleEnemyConfig>(row));
}

void DorvoEnemyGroup::Add(Entry entry)
{
    // The id is read first, because the next line moves the entry away.
    EnemyIdList.push_back(entry->EnemyConfig.Id);
    EnemyConfigs.push_back(std::move(entry));
}

}

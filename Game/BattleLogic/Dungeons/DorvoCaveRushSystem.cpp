/*
 * Sets up the cave rush: the level's row gives the multipliers for the ordinary enemies and the
 * text of five waves, and the same cave is put at the head of each wave.
 */
#include "Game/BattleLogic/Dungeons/DorvoCaveRushSystem.h"

namespace Game::inline BattleLogic
{

DorvoCaveRushSystem::DorvoCaveRushSystem()
    : DorvoRushSystem(Dungeon::Cave,
                      {.Scene = "scene005_1",
                       .TimeLimit = "LIMITTIME_CAVERUSH",
                       .BattleType = DorvoBattleType::CaveRush,
                       .SkillDistanceSub = 40},
                      QuestActiveId::ClearCaveRush, true)
{}

void DorvoCaveRushSystem::CacheEnemyMul()
{
    const auto level = Tables().GetCaveRushConfig(m_levelId);
    m_dorvoEnemyMul.MultiHP = level->MultiHP;
    m_dorvoEnemyMul.MultiAttack = level->MultiAttack;
}

void DorvoCaveRushSystem::CacheEnemyGroup()
{
    const auto level = Tables().GetCaveRushConfig(m_levelId);
    const auto caveRow = Tables().GetEnemy(level->CaveId);
    const auto cave = std::make_shared<BattleEnemyConfig>(*caveRow, 1, caveRow->Fre, StandOffDistance());
    // The cave carries multipliers of its own, with health from the level's CaveHP and a gold
    // multiplier of 0.
    cave->Mul = DorvoEnemyMul{.MultiBossHP = level->CaveHP, .MultiGold = 0};
    cave->BornPosIndex = 3;

    for (const std::string& text : {level->Wave1, level->Wave2, level->Wave3, level->Wave4, level->Wave5})
    {
        auto entries = DorvoEnemyGroup(text).EnemyConfigs;
        // All five waves point to one cave object, so it is finished before the loop, and a later
        // change to it would show in each of them.
        entries.insert(entries.begin(), cave);
        m_enemyGroup.emplace_back(entries);
    }
}

Binding DorvoCaveRushSystem::Caption() const
{
    return DorvoRushSystem::Caption().Text("_CavePogressTxt", WaveProgress());
}

}

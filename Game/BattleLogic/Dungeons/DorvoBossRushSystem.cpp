/*
 * Sets up the boss rush, where the level chooses only the multipliers and the waves come from one
 * table shared by all levels.
 */
#include "Game/BattleLogic/Dungeons/DorvoBossRushSystem.h"

namespace Game::inline BattleLogic
{

DorvoBossRushSystem::DorvoBossRushSystem()
    : DorvoRushSystem(Dungeon::Boss,
                      {.Scene = "scene001_1",
                       .TimeLimit = "LIMITTIME_BOSSRUSH",
                       .BattleType = DorvoBattleType::BossRush,
                       .SkillDistanceSub = 50},
                      QuestActiveId::BossRush)
{}

void DorvoBossRushSystem::CacheEnemyMul()
{
    const auto level = Tables().GetBossRushRewardConfig(m_levelId);
    m_dorvoEnemyMul.MultiBossHP = level->MultiHP;
    m_dorvoEnemyMul.MultiBossAttack = level->MultiAttack;
}

void DorvoBossRushSystem::CacheEnemyGroup()
{
    const auto& waves = Tables().GetBossRushDic();
    // The keys count from 1 and must have no gaps, since each number up to the table's size is
    // looked up.
    for (int index = 1; index <= std::ssize(waves); ++index)
    {
        const BossRushConfig& wave = waves.At(index);
        // A copy, so that the wave's own health and damage replace the enemy's without touching
        // the shared table.
        EnemyConfig boss = *Tables().GetEnemy(wave.Enemy);
        boss.Hp = wave.MultiHP;
        boss.Damage = wave.MultiAttack;
        m_enemyGroup.emplace_back(std::vector{boss});
    }
}

Binding DorvoBossRushSystem::Caption() const
{
    return DorvoRushSystem::Caption().Text("_BossPogressTxt", WaveProgress());
}

}

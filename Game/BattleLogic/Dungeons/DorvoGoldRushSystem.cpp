/*
 * Sets up the gold rush, a single wave with one enemy, where the caption shows gold in proportion
 * to the health taken from it. Every tick redraws that caption along with the time.
 */
#include "Game/BattleLogic/Dungeons/DorvoGoldRushSystem.h"

#include "Game/BattleLogic/Actors/DorvoEnemyActor.h"
#include "Game/Utility/BigNumbers.h"

namespace Game::inline BattleLogic
{
namespace
{

double HealthTaken()
{
    const auto& enemies = Battle().GetCurEnemy();
    // Without an enemy on the field nothing counts as taken, so the caption shows no gold.
    if (enemies.empty() || !enemies.front())
        return 0;
    const DorvoEnemyData& data = enemies.front()->GetData();
    // With 250 of 1000 health left this gives 0.75, and the clamp keeps it from 0 to 1.
    return std::clamp(1 - data.CurHp / data.GetPropByType(EnmeyPropEnum::MaxHp), 0.0, 1.0);
}

}

DorvoGoldRushSystem::DorvoGoldRushSystem()
    : DorvoRushSystem(Dungeon::Gold,
                      {.Scene = "scene002_1",
                       .TimeLimit = "LIMITTIME_GOLDRUSH",
                       .BattleType = DorvoBattleType::GoldRush,
                       .SkillDistanceSub = 0,
                       .BgMoveSpeed = 0.0005F},
                      QuestActiveId::GoldRush)
{}

void DorvoGoldRushSystem::CacheEnemyMul()
{
    const auto level = Tables().GetGoldRushConfig(m_levelId);
    m_dorvoEnemyMul.MultiBossHP = level->MultiHP;
    m_dorvoEnemyMul.MultiBossAttack = level->MultiAttack;
}

void DorvoGoldRushSystem::CacheEnemyGroup()
{
    const auto enemy = Tables().GetEnemy(Tables().GetGoldRushConfig(m_levelId)->Enemy);
    m_enemyGroup.emplace_back(std::vector{std::make_shared<BattleEnemyConfig>(*enemy, -1, 0, StandOffDistance())});
}

Binding DorvoGoldRushSystem::Caption() const
{
    // A full reward of 2000 at 0.75 taken shows 1500.
    const double gold = Tables().GetGoldRushConfig(m_levelId)->RewardCount * HealthTaken();
    return DorvoRushSystem::Caption().Text("GoldRushTxt", CommonUtils::DoubleToString(gold));
}

void DorvoGoldRushSystem::OnTick()
{
    // The base tick redraws only the time, but here the caption changes with each hit.
    RefreshLevelInfoUI();
    RefreshTimeDown();
}

}

/*
 * Runs the battle step by step and leads it from wave to wave. UpdateLogic credits kills,
 * refreshes the targets and moves the entities, then acts on the state. When a wave is down,
 * DealDeadCurEnemy retires it and sets SBS_Wait; from SBS_Move, StartWalkIn begins the walk, and
 * its end leads back to SBS_Battle through EndWalkIn. Fallen enemies have to stay in m_enemyList
 * until RetireEnemies, because the count of the wave rests on it.
 */
#include "Game/BattleLogic/Manager/DorvoBattleManager.h"
#include "Game/BattleLogic/Actors/DorvoEnemyActor.h"
#include "Game/BattleLogic/Actors/DorvoPartnetActor.h"
#include "Game/BattleLogic/Actors/DorvoRoleActor.h"
#include "Game/BattleLogic/Effects/DorvoBullet.h"
#include "Game/BattleLogic/Effects/DorvoEffect.h"
#include "Game/BattleLogic/Stage/DorvoBattleBackground.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Quests/MainLineInfo.h"
#include "Game/Data/Quests/QuestInfo.h"
#include "Game/Data/Wallet/AssetsInfo.h"

namespace Game::inline BattleLogic
{
namespace
{

/// Takes a copy: an entity's step may end it, or clear the whole field.
template <class Entity>
void FixedUpdateListLogic(std::vector<Ref<Entity>> entities)
{
    for (const auto& entity : entities)
    {
        if (entity)
            entity->BattleFixedUpdate();
    }
}

}

using enum DorvoBattleState;

void DorvoBattleManager::UpdateLogic()
{
    if (!m_roleActor)
        return;
    FlushKills();
    // Comes before the entities' steps, so that they choose from targets found in this step.
    FindTargets();
    FixedUpdateListLogic(m_bulletDic);
    FixedUpdateListLogic(m_enemyList);
    if (m_background)
        m_background->BattleFixedUpdate();
    // A pause holds back only what follows. Bullets, enemies and the background have already made
    // their step.
    if (IsPauseing())
        return;

    if (m_battleState == SBS_Battle)
    {
        DealDeadCurEnemy();
        m_roleActor->BattleFixedUpdate();
        FixedUpdateListLogic(m_partner);
        FixedUpdateListLogic(m_effectDic);
    }
    // A separate test, not an else: if something above sets SBS_Move, the walk begins in this same
    // step.
    if (m_battleState == SBS_Move)
        StartWalkIn();
}

void DorvoBattleManager::OnEnemyDead(double goldCount)
{
    m_defeatGoldCount += goldCount;
    ++m_defeatEnemyCount;
}

// Kills and their gold are credited in batches, so a busy wave costs one save.
void DorvoBattleManager::FlushKills()
{
    if (m_questPassedTime.HasLastedMoreThan(1))
    {
        m_questPassedTime.Start();
        // The count is set to zero before it is credited, so a kill reported during the crediting
        // belongs to the next batch.
        if (const int kills = std::exchange(m_defeatEnemyCount, 0); kills > 0)
        {
            Player().MainLineInfo->UpdataDic(kills);
            Player().QuestInfo->QuestAdd(QuestActiveId::DefeatEnemy, kills);
        }
    }

    // Above ten million gold the batches come less often, after 10 instead of 1.
    const bool rich = Player().AssetsInfo->GetRes(ResourceType::Gold) > 1e7;
    if (m_goldPassedTime.HasLastedMoreThan(rich ? 10 : 1))
    {
        m_goldPassedTime.Start();
        if (const double gold = std::exchange(m_defeatGoldCount, 0); gold > 0)
            Player().OnGetResource(ResourceType::Gold, gold, -1);
    }
}

void DorvoBattleManager::StartWalkIn()
{
    // The state changes first, so the next step does not start the walk a second time.
    m_battleState = SBS_MoveIng;
    m_background->StartMove(0);

    const float distance = m_background->GetRoleMoveDistance();
    const double forwardTime = m_background->GetRoleMoveDurTime();
    // The way back takes what remains of the background's time. If that moves for 3 and the hero
    // goes forward for 1, 2 are left. Only the hero's animation carries the callbacks, so the
    // partners' walk cannot end the phase.
    const double backTime = m_background->GetBgMoveDurTime() - forwardTime;
    m_roleActor->PlayMoveAnimation(distance, forwardTime, backTime,
                                   {m_background.Get(), &DorvoBattleBackground::StopMoveRig},
                                   {this, &DorvoBattleManager::EndWalkIn});
    for (const auto& partner : m_partner)
        partner->PlayMoveAnimation(distance, forwardTime, backTime);
}

void DorvoBattleManager::EndWalkIn()
{
    if (m_battleState != SBS_MoveIng) // The field was cleared on the way, and stays so.
        return;
    m_battleState = SBS_Battle;
    DestoryLastBattleEnemy();
    // A wave that was spawned before the walk is already on the field and must not be spawned
    // twice.
    if (!SpawnsBeforeWalkIn())
        BornEnemyAsync().Forget();

    if (m_bgMoveSpeed > 0)
        m_background->StartMove(m_bgMoveSpeed);
    else
        m_background->StopMove();
    for (const auto& enemy : m_enemyList)
        enemy->BgStopMove();
}

bool DorvoBattleManager::IsWaveSpawned() const
{
    // Enemies that never came count as well. In a group of 10 with 2 missing, the wave is complete
    // once the list holds 8.
    return m_enemyList.size() + m_missingEnemies == m_enemyGroup.EnemyIdList.size();
}

void DorvoBattleManager::DealDeadCurEnemy()
{
    // A run's last wave is won only when its death animations are over.
    const bool lastOfRun = m_battleType != DorvoBattleType::Level && m_enemyGroup.IsLast;
    const auto isDown = [lastOfRun](const Ref<DorvoEnemyActor>& enemy) {
        return lastOfRun ? enemy->IsDeadState() : enemy->IsHpLessZero();
    };
    // An empty list passes the second test, so a wave whose enemies are all missing counts as won
    // and does not hold up the battle.
    if (!IsWaveSpawned() || !std::ranges::all_of(m_enemyList, isDown))
        return;

    RetireEnemies();
    for (const auto& effect : m_effectDic)
        effect->Dead();
    // Set before OnBattleWinStep, so that any state chosen there is not overwritten.
    m_battleState = SBS_Wait;
    OnBattleWinStep();
}

void DorvoBattleManager::RetireEnemies()
{
    // The enemies are handed on and not destroyed, so they remain during the walk to the next
    // wave.
    for (const auto& enemy : std::exchange(m_enemyList, {}))
        m_willDestoryEnemyList.push_back(enemy);
    m_missingEnemies = 0;
}

}

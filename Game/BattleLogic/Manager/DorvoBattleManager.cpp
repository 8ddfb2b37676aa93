/*
 * Takes a battle from setup to its end on behalf of the battle modes. InitManager supplies the
 * view and the background that the rest relies on, InitEnemyData stores the wave, and
 * StartBattleAsync sets the state and spawns at once or leaves the wave for after the walk-in.
 * m_battleState ties the parts together: a hero's death sets it to SBS_Stop, which also ends a
 * wave that is still spawning. The handlers at the end pass changes in the player's data on to the
 * hero, the partners and the relics.
 */
#include "Game/BattleLogic/Manager/DorvoBattleManager.h"

#include "Game/BattleLogic/Actors/DorvoEnemyActor.h"
#include "Game/BattleLogic/Actors/DorvoPartnetActor.h"
#include "Game/BattleLogic/Actors/DorvoRoleActor.h"
#include "Game/BattleLogic/Relics/DorvoRelicSkillSystem.h"
#include "Game/BattleLogic/Stage/DorvoBattleBackground.h"
#include "Game/GameDataEvents.h"

namespace Game::inline BattleLogic
{

using enum DorvoBattleState;

Task<> DorvoBattleManager::Startup()
{
    Events().Broadcast(GameDataEvents::LOADING_CHANGED, 0.5F);
    co_return;
}

// Mirrors the subscriptions in InitManager pair by pair. A handler left out here would stay
// registered for this manager after its shutdown.
Task<> DorvoBattleManager::Shutdown()
{
    Events().Unsubscribe(GameDataEvents::PARTNER_CHANGE, {this, &DorvoBattleManager::OnPaternerChanged});
    Events().Unsubscribe(GameDataEvents::PROP_CHANGE, {this, &DorvoBattleManager::OnPropChanged});
    Events().Unsubscribe(GameDataEvents::ROLE_HURT, {this, &DorvoBattleManager::OnRoleDamaged});
    Events().Unsubscribe(GameDataEvents::RELIC_WEAR_CHANGED, {this, &DorvoBattleManager::OnRelicChanged});
    co_return;
}

void DorvoBattleManager::InitManager(const Ref<DorvoMainView>& view, const Ref<DorvoBattleBackground>& bg)
{
    m_view = view;
    m_background = bg;
    m_bgMoveSpeed = 0;
    RelicSkills().SetMainView(view);
    Events().Subscribe(GameDataEvents::PARTNER_CHANGE, {this, &DorvoBattleManager::OnPaternerChanged});
    Events().Subscribe(GameDataEvents::PROP_CHANGE, {this, &DorvoBattleManager::OnPropChanged});
    Events().Subscribe(GameDataEvents::ROLE_HURT, {this, &DorvoBattleManager::OnRoleDamaged});
    Events().Subscribe(GameDataEvents::RELIC_WEAR_CHANGED, {this, &DorvoBattleManager::OnRelicChanged});
    // Replaces the header's default of 10 with the configured value.
    SHAKE_MAX = ConstInt("Shake_Screen_Rate");
}

// Only stores the wave; nothing spawns before StartBattleAsync.
void DorvoBattleManager::InitEnemyData(const DorvoEnemyMul& dorvoEnemyMul, DorvoEnemyGroup enemyGroup,
                                       const std::string& levelStoreKey)
{
    m_dorvoEnemyMul = dorvoEnemyMul;
    m_enemyGroup = std::move(enemyGroup);
    RelicSkills().SetLevelStoreKey(levelStoreKey);
}

// Enemies yet to spawn read the stored value, unless their entry has a Mul of its own; the loop
// reaches those already listed.
void DorvoBattleManager::UpdateDorvoEnemyMul(const DorvoEnemyMul& dorvoEnemyMul)
{
    m_dorvoEnemyMul = dorvoEnemyMul;
    for (const auto& enemy : m_enemyList)
        enemy->UpdateDorvoEnemyMul(dorvoEnemyMul);
}

Task<> DorvoBattleManager::StartBattleAsync(bool skipMove, float bgMoveSpeed, int skillDistanceSub,
                                            DorvoBattleType battleType)
{
    m_battleType = battleType;
    m_bgMoveSpeed = bgMoveSpeed;
    m_skillDistanceSub = skillDistanceSub;
    // Set before the spawn, because after a hero's death the state is still SBS_Stop and
    // IsSpawning would turn the new wave away.
    m_battleState = skipMove ? SBS_Battle : SBS_Move;
    if (skipMove)
    {
        m_background->StopMove();
        m_background->StopMoveRig();
        DestoryLastBattleEnemy();
    }
    // With a walk-in, only the two rush types spawn now. For the others the task is done at once,
    // with the field not yet filled.
    if (skipMove || SpawnsBeforeWalkIn())
        co_await BornEnemyAsync();
}

bool DorvoBattleManager::SpawnsBeforeWalkIn() const
{
    return m_battleType == DorvoBattleType::GoldRush || m_battleType == DorvoBattleType::CaveRush;
}

// The hero and the partners outlive ClearScene, so their movement has to be stopped one by one.
// There may be no hero yet.
void DorvoBattleManager::StopBattle()
{
    m_background->StopShake();
    if (m_roleActor)
        m_roleActor->StopMove();
    for (const auto& partner : m_partner)
        partner->StopMove();
    ClearScene();
    m_background->StopMove();
    m_background->StopMoveRig();
    m_bgMoveSpeed = 0;
}

// Needs a hero on the field. It leaves m_battleState alone, so the fight goes on only with the
// next StartBattleAsync.
void DorvoBattleManager::ReviveRole()
{
    m_roleActor->ReviveRole();
}

void DorvoBattleManager::RoleDead()
{
    // The state changes before the event, so that listeners already find the battle stopped.
    m_battleState = SBS_Stop;
    OnRoleDeadEvent();
}

void DorvoBattleManager::OnRoleDead()
{
    // Clears before it reports the defeat: a listener may start the next battle right away, and a
    // later clear would sweep away that new wave.
    ClearScene();
    OnBattleFail(BattleFailType::RoleDead);
}

void DorvoBattleManager::SetBg(const std::string& bgName)
{
    if (m_background->SetBg(bgName))
        m_background->ResetBgRect();
}

void DorvoBattleManager::BgMove(float speed)
{
    m_background->StartMove(speed);
}

void DorvoBattleManager::FlyGold(Vec2 worldPosition)
{
    m_background->FlyGoldAsync(worldPosition).Forget();
}

void DorvoBattleManager::FlyMainLineGem()
{
    m_background->FlyMainLineGemAsync().Forget();
}

void DorvoBattleManager::FlyMainLineKey(ResourceType resourceType)
{
    m_background->FlyMainLineKeyAsync(resourceType).Forget();
}

// An event handler cannot wait, so it returns before the partners have been rebuilt.
void DorvoBattleManager::OnPaternerChanged()
{
    BornPartnerAsync().Forget();
}

// Without a hero the relics are not refreshed either.
void DorvoBattleManager::OnPropChanged()
{
    if (!m_roleActor)
        return;
    m_roleActor->OnPropChanged();
    m_roleActor->PlayEffect();
    OnRelicChanged(); // A worn relic may have gained a level.
}

void DorvoBattleManager::OnRoleDamaged(double hpFraction)
{
    RelicSkills().RoleHpResetSkillCD(static_cast<float>(hpFraction));
}

}

/*
 * Drives an enemy from its spawn to its attacks. InitActor binds the wave's entry and the target
 * but leaves the state at SAS_Null, in which the fixed update does nothing until an idle or move
 * animation is started. After that, each step either walks towards the hero's given position or,
 * once there, attacks at the entry's rate. A second state, set by booked damage, runs beside the
 * first and tells shooters to aim elsewhere.
 */
#include "Game/BattleLogic/Actors/DorvoEnemyActor.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/Graphics/RawImage.h"
#include "Framework/Runtime/Audio/AudioManager.h"
#include "Game/BattleLogic/Hud/DorvoHpHUD.h"
#include "Game/BattleLogic/Manager/DorvoBattleManager.h"
#include "Game/BattleLogic/Rigs.h"

namespace Game::inline BattleLogic
{

using enum DorvoActorState;

DORVO_COMPONENT(DorvoEnemyActor);

void DorvoEnemyActor::Describe(Fields& fields)
{
    DorvoActorBase::Describe(fields);
    fields("animationName", AnimationName)("attackAnimation", m_attackAnimation);
    fields("skeleton", m_skeleton)("eyeSke", m_eyeSke);
}

void DorvoEnemyActor::OnCreated()
{
    // Shadow and body are taken by index, so the order of the template's first two children
    // matters.
    m_shadow = Node().Child(0);
    m_entiy = Node().Child(1);
    m_rawImage = m_entiy->GetComponent<RawImage>();
    m_hpSlider = Node().GetComponentInChildren<DorvoHpHUD>(Inactive::Include);
    m_hpSlider->SetShowHide(false);
    m_deadSke = Node().Require("Dead").GetComponent<RigGraphic>();
    m_goldParent = Node().Find("Gold");
}

void DorvoEnemyActor::InitActor(DorvoEnemyGroup::Entry enemyConfig, const DorvoEnemyMul& mul,
                                const Ref<DorvoActorBase>& target, Vec2 roleOldPos)
{
    m_stopOffset = Random::Get().Range(0, 40);
    m_enemyConfig = std::move(enemyConfig);
    m_data.emplace(m_enemyConfig, mul);
    m_target = target;
    m_roleOldPos = roleOldPos;
    m_state = m_preState = SAS_Null;
    // The speed that covers the way to the stop distance in the set time: 600 away, stopping at
    // 200, in 2 s gives 200 per second.
    m_maxDistanceSpeed = Ratio(std::abs(Position().x - roleOldPos.x) - m_enemyConfig->StopDistance, m_maxDistanceDur);

    m_entiy->SetActive(true);
    // Forward multiplies x alone, so -1 mirrors the body.
    m_entiy->SetScale(m_entiy->Scale() * Vec2(m_enemyConfig->Forward, 1));
}

bool DorvoEnemyActor::IsBoss() const
{
    return Row().EnemyType == EnemyType::BossEnemy || Row().EnemyType == EnemyType::Normal2Boss;
}

void DorvoEnemyActor::PlayIdleAnimation()
{
    m_state = SAS_Idle;
    if (m_skeleton)
        PlayLoop(*m_skeleton, AnimationName);
}

void DorvoEnemyActor::PlayMoveAnimation()
{
    m_state = SAS_Move;
    if (m_skeleton && GetEnemyConfig().Speed > 0)
        PlayLoop(*m_skeleton, AnimationName);
}

void DorvoEnemyActor::BattleFixedUpdate()
{
    const DorvoBattleManager& battle = Battle();
    if (battle.IsPauseing() || battle.GetBattleState() == DorvoBattleState::SBS_Stop || m_state == SAS_Null ||
        IsHpLessZero())
        return;
    if (m_preState == SAS_PreDead && m_preStateTime.HasLastedMoreThan(2))
        m_preState = SAS_Null;

    const BattleEnemyConfig& entry = GetEnemyConfig();
    const bool staged = entry.StopDistance > 0;
    const float toHero = m_roleOldPos.x - Position().x;
    const double distance = std::abs(toHero);
    // With a StopDistance the enemy walks up to it, or until the background stops. Otherwise it
    // walks to its range plus its own offset: 100 and 25 stop it at 125.
    if (!(staged && m_isBgStopMove) && distance > (staged ? entry.StopDistance : entry.Range + m_stopOffset))
    {
        if (m_state != SAS_Move)
            PlayMoveAnimation();
        const double speed = staged ? m_maxDistanceSpeed : GetData().GetPropByType(EnmeyPropEnum::MoveSpeed);
        // Capped at the distance left, so a long frame does not carry it past the hero.
        const double step = std::min(speed * Clock::Get().DeltaTime(), distance);
        Node().SetLocalPosition(Position() + Vec2(toHero < 0 ? -step : step, 0));
        return;
    }

    // The state alone changes, because standing and walking loop the same animation.
    if (m_state == SAS_Move)
        m_state = SAS_Idle;
    // The extra 2 is slack around the stopping point: range 100 and offset 25 reach to 127. A rate
    // of 0 or a range below 1 means no attacks.
    const bool reaches = Row().Fre > 0 && Row().Range >= 1 && distance <= m_stopOffset + Row().Range + 2;
    if (reaches && m_lastAttackTime.IsReadyAtRate(entry.Fre))
        Attack();
}

void DorvoEnemyActor::Attack()
{
    m_state = SAS_Attack;
    // This cooldown, not SAS_Attack, holds back the next attack.
    m_lastAttackTime.Start();
    if (m_skeleton)
    {
        if (Row().EnemyType == EnemyType::BossEnemy)
            Audio().PlaySound("etfx_boss_Attack");
        PlayOnce(*m_skeleton, m_attackAnimation.empty() ? AnimationName : m_attackAnimation,
                 {this, &DorvoEnemyActor::PlayIdleAnimation});
    }

    const double damage = GetData().GetPropByType(EnmeyPropEnum::Atk);
    if (Row().BulletId > 0)
    {
        Battle().BornBulletAsync(this, m_target, Row().BulletId, damage, false, -1).Forget();
        return;
    }
    // Without a bullet the damage lands at once, not when the animation gets there.
    m_target->OnHurt(damage, false, 0);
    Battle().BornHurtEffectAsync(m_target, "normal_attack").Forget();
}

void DorvoEnemyActor::PreDead(double damage)
{
    GetData().PreHurt(damage);
    // Bookings add up: at 100 health, shots of 60 and 50 leave 40 and then 0, and the second one
    // sets the mark.
    if (GetData().PreCurHp > 0)
        return;
    m_preState = SAS_PreDead;
    m_preStateTime.Start();
}

void DorvoEnemyActor::CanclePreDead(double damage)
{
    m_preState = SAS_Null;
    GetData().CanclePreDead(damage);
}

}

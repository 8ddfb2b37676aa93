/*
 * Runs a partner that stands at its slot and shoots at what the battle offers. Once an animation
 * has lifted it out of SAS_Null, it fires whenever its attack speed allows, unless the battle is
 * paused, it is walking or there is no target. Each shot books its damage on the enemy before the
 * bullet is born, so that the next shooter can pass over an enemy about to die. A walk is a tween
 * that ends in the idle state.
 */
#include "Game/BattleLogic/Actors/DorvoPartnetActor.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Tasks/Waits.h"
#include "Game/BattleLogic/Actors/DorvoEnemyActor.h"
#include "Game/BattleLogic/Actors/Walk.h"
#include "Game/BattleLogic/Manager/DorvoBattleManager.h"
#include "Game/BattleLogic/Rigs.h"
#include "Game/BattleLogic/Stage/DorvoBattleBackground.h"

namespace Game::inline BattleLogic
{

using enum DorvoActorState;

DORVO_COMPONENT(DorvoPartnetActor);

void DorvoPartnetActor::Describe(Fields& fields)
{
    DorvoActorBase::Describe(fields);
    fields("shadowName", m_shadowName);
}

void DorvoPartnetActor::OnCreated()
{
    m_shadowSke = Node().Child(0).GetComponent<RigGraphic>();
    m_skeleton = Node().Child(1).GetComponent<RigGraphic>();
}

void DorvoPartnetActor::InitActor(DorvoPartnerData data, int partnerId, int battleIndex,
                                  const Ref<DorvoBattleBackground>& bg)
{
    m_data = std::move(data);
    m_partnerId = partnerId;
    m_battleIndex = battleIndex;
    m_bg = bg;
    m_config = Tables().GetPartner(partnerId);
    m_state = SAS_Null;
}

void DorvoPartnetActor::InFree()
{
    // A walk left running would end in SAS_Idle and set the partner shooting again.
    m_moveTweener.Kill();
    m_state = SAS_Null;
}

bool DorvoPartnetActor::HasFlag(int flag) const
{
    return std::ranges::count(m_config->GetFlgList(), flag) > 0;
}

Vec2 DorvoPartnetActor::Home() const
{
    return m_bg->GetPartnerPos().at(m_battleIndex);
}

void DorvoPartnetActor::PlayIdleAnimation()
{
    m_state = SAS_Idle;
    PlayLoop(*m_skeleton, "walk");
    SetAnimationSpeed(1);
}

void DorvoPartnetActor::SetAnimationSpeed(double speed)
{
    m_skeleton->TimeScale = speed;
    if (!m_shadowSke)
        return;
    // The shadow takes the body's time scale so that both keep step.
    m_shadowSke->TimeScale = speed;
    PlayLoop(*m_shadowSke, m_shadowName);
}

void DorvoPartnetActor::PlayMoveAnimation(float moveDistance, double forwardTime, double backTime)
{
    m_state = SAS_Move;
    PlayLoop(*m_skeleton, "walk");
    SetAnimationSpeed(2);

    const auto onBack = [this] {
        SetAnimationSpeed(1);
        m_state = SAS_Idle;
    };
    // A walk may be asked for during another; the old one must go, or both would move the node.
    m_moveTweener.Kill();
    m_moveTweener = TweenWalk(Node(), Home().x, moveDistance, forwardTime, backTime,
                              {this, [this] { SetAnimationSpeed(1.5); }}, {this, onBack});
}

void DorvoPartnetActor::StopMove()
{
    m_moveTweener.Kill();
    // The killed tween leaves the partner wherever it was, so it is put back at its slot.
    Node().SetLocalPosition(Home());
    PlayIdleAnimation();
}

void DorvoPartnetActor::BattleFixedUpdate()
{
    const DorvoBattleManager& battle = Battle();
    if (battle.IsPauseing() || !Node().IsActiveInHierarchy() || m_state == SAS_Null || m_state == SAS_Move ||
        !battle.NextTarget() || !m_lastAttackTime.IsReadyAtRate(GetData().GetASPD()))
        return;

    // Those before it may have booked the nearest enemy's death in this very frame.
    m_state = SAS_Attack;
    const auto& targets = battle.GetFremaHurtEnemy();
    // Takes the first enemy not yet booked to die. If there is none, the cooldown is not started,
    // and the partner looks again at the next step.
    const auto target = std::ranges::find_if(targets, [](const auto& enemy) { return enemy && !enemy->IsPreOrDead(); });
    if (target == targets.end())
        PlayIdleAnimation();
    else
        Attack(**target);
}

void DorvoPartnetActor::Attack(DorvoEnemyActor& target)
{
    // Here too the cooldown stays unspent, and SAS_Attack does not bar another try.
    if (!target.Node().IsActiveInHierarchy())
        return;
    m_lastAttackTime.Start();
    Fire(target, 1);
    m_state = SAS_Idle;
}

void DorvoPartnetActor::Fire(DorvoEnemyActor& target, double rate)
{
    double damage = GetData().GetAtk(target.IsBoss());
    const bool isCritical = Battle().RoleCanCritical(damage);
    // Booking and bullet must carry the same figure, so the rate comes before both: without a
    // critical hit, 80 at a rate of 0.5 books and fires 40.
    damage *= rate;
    target.PreDead(damage);
    Battle().BornBulletAsync(this, target, m_config->BulletId, damage, isCritical, -1).Forget();
}

Task<> DorvoPartnetActor::AttackMoreOtherAsync(int attackCount, double addRate)
{
    // A count of 1 fires nothing, 3 fires three. The target is asked for before each shot, as the
    // last may have doomed it, and the actor itself may be gone after the pause.
    for (int left = attackCount < 2 ? 0 : attackCount; left > 0 && !IsDestroyed() && Battle().NextTarget(); --left)
    {
        Fire(*Battle().NextTarget(), addRate);
        co_await Delay(100);
    }
}

}

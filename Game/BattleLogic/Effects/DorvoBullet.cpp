/*
 * Moves a shot each battle tick and resolves its hit. SetTarget resets a reused bullet,
 * BattleFixedUpdate flies it until it is level with the target, and OnCollisionTargetAsync then
 * deals the damage or calls it off. Dead hands the bullet back to the battle manager at the end.
 */
#include "Game/BattleLogic/Effects/DorvoBullet.h"

#include "Engine/Core/Log.h"
#include "Game/BattleLogic/Effects/Sounds.h"
#include "Game/BattleLogic/Manager/DorvoBattleManager.h"

#include <algorithm>
#include <numbers>

namespace Game::inline BattleLogic
{
namespace
{

constexpr float HitDistance = 20;
// Lifts the curve's control point; the curve itself rises half as far, 15 above the middle of the
// straight line.
constexpr float ArcHeight = 30;

Vec2 TwoBezier(Vec2 start, Vec2 control, Vec2 end, float t)
{
    return Lerp(Lerp(start, control, t), Lerp(control, end, t), t);
}

}

DORVO_COMPONENT(DorvoBullet);

void DorvoBullet::SetTarget(DorvoActorBase& actor, DorvoActorBase& target, int bulletId, double damage, bool isCritical,
                            int skillId)
{
    Node().SetActive(true);
    Node().SetRotation(0);
    SetBulletId(bulletId);
    m_actor = actor;
    m_target = target;
    m_actorOringPos = actor.BulletPosition();
    // Kept for a target that is destroyed in flight: the shot then finishes its way to this point.
    m_targetOringPos = target.BulletPosition();
    m_damage = damage;
    m_isCritical = isCritical;
    m_skillId = skillId;
    m_passTime = 0;
    m_state = DorvoBulletState::Fly;
}

void DorvoBullet::BattleFixedUpdate()
{
    if (m_state == DorvoBulletState::Down || Battle().IsPauseing())
        return;
    // Compares x alone: a target at 500 is hit from 480 on, whatever the height. A shot that
    // starts beyond that hits on its first tick.
    if (Position().x >= (m_target ? m_target->Position() : m_targetOringPos).x - HitDistance)
    {
        OnCollisionTargetAsync().Forget();
        return;
    }

    const auto track = static_cast<DorvoBulletType>(m_config->track);
    if (track == DorvoBulletType::SBT_Direct)
        Node().SetLocalPosition(Position() + Vec2(Clock::Get().DeltaTime() * m_config->Speed, 0));
    else if (track == DorvoBulletType::SBT_Curve)
        FlyCurved();
}

void DorvoBullet::FlyCurved()
{
    const Vec2 end = m_target ? m_target->BulletPosition() : m_targetOringPos;
    const Vec2 control = (m_actorOringPos + end) * 0.5F + Vec2(0, ArcHeight);
    // Measured again each tick, since the target may move. At speed 600 over a distance of 300,
    // 0.25 seconds gives a progress of 0.5.
    const float distance = Length(end - m_actorOringPos);
    m_passTime += Clock::Get().DeltaTime();
    // Held at the end, so that a long frame never carries the shot past its target.
    const double progress = distance > 0 ? std::min(m_passTime * m_config->Speed / distance, 1.0) : 1;

    const Vec2 next = TwoBezier(m_actorOringPos, control, end, static_cast<float>(progress));
    // Turns the shot along its latest step, so a step of (1, 1) gives 45 degrees. A step of zero
    // has no direction and keeps the old angle.
    if (const Vec2 heading = next - Position(); !IsZero(heading))
        Node().SetRotation(std::atan2(heading.y, heading.x) * 180 / std::numbers::pi_v<float>);
    Node().SetLocalPosition(next);
}

// Does not hand the bullet back to the manager, as Dead does.
void DorvoBullet::ForceDead()
{
    m_state = DorvoBulletState::Down;
    Node().SetActive(false);
}

void DorvoBullet::Dead()
{
    m_state = DorvoBulletState::Down;
    Battle().BulletDead(*this);
}

Task<> DorvoBullet::OnCollisionTargetAsync()
{
    // Marks the shot as down before anything is awaited; otherwise the next tick would start a
    // second hit.
    ForceDead();
    try
    {
        const bool shooterLeft = !m_actor || !m_actor->Node().IsActiveInHierarchy();
        // When the shooter is gone or inactive, the shot deals no damage, and its amount goes to
        // CanclePreDead instead. A target already out of health is not hit again.
        if (m_target && shooterLeft)
            m_target->CanclePreDead(m_damage);
        else if (m_target && !m_target->IsHpLessZero())
            co_await (m_skillId > 0 ? SkillBulletCollisionTargetAsync() : NormalBulletCollisionTargetAsync());
    }
    catch (const Error& failure)
    {
        // Caught here so that a failed hit still reaches Dead below.
        Log::Exception(failure);
    }
    if (!IsDestroyed()) // The field may have been cleared during the hit.
        Dead();
}

Task<> DorvoBullet::SkillBulletCollisionTargetAsync()
{
    const SkillConfig& skill = *Tables().GetSkill(m_skillId);
    PlayRowSound(skill.BombSound);
    // A skill with a range strikes around the shot's position through the manager and does not use
    // m_damage; one without hits only its target.
    if (skill.Range != 0)
        Battle().RangeSkillDamage(Position(), m_skillId);
    else
        co_await HitTargetAsync();
}

Task<> DorvoBullet::NormalBulletCollisionTargetAsync()
{
    PlayRowSound(m_config->HurtSound);
    return HitTargetAsync();
}

Task<> DorvoBullet::HitTargetAsync()
{
    // The damage lands at once; only the hurt effect is waited for.
    m_target->OnHurt(m_damage, m_isCritical, 0);
    return Battle().BornHurtEffectAsync(m_target, m_config->Bomb);
}

}

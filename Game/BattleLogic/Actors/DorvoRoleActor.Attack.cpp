/*
 * Steps the hero through the fight: recovery, skill and regular attack, each with its own
 * cooldown. Recovery goes on while the hero walks, but skill and attack wait until it stands. An
 * attack picks its target and books the damage as the animation starts; the bullet leaves at the
 * animation's "attack" event, and extra shots follow with targets of their own.
 */
#include "Game/BattleLogic/Actors/DorvoRoleActor.h"
#include "Engine/Core/Random.h"
#include "Engine/Tasks/Waits.h"
#include "Game/BattleLogic/Actors/DorvoEnemyActor.h"
#include "Game/BattleLogic/Hud/DorvoHpHUD.h"
#include "Game/BattleLogic/Manager/DorvoBattleManager.h"
#include "Game/BattleLogic/Rigs.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/RoleInfo.h"

namespace Game::inline BattleLogic
{

using enum DorvoActorState;

void DorvoRoleActor::BattleFixedUpdate()
{
    if (Battle().IsPauseing() || !Node().IsActiveInHierarchy() || GetData().CurHp <= 0 || m_state == SAS_Dead)
        return;
    Recover();
    if (m_state == SAS_Move)
        return;

    const int skillId = Player().RoleInfo->HeroUnlockSkillId(m_heroConfig->Id);
    if (skillId >= 0 && m_lastRoleSkillTime.HasLasted(Tables().GetSkill(skillId)->CD))
        RoleSkillReleaseAsync(skillId).Forget();

    if (!m_lastAttackTime.IsReadyAtRate(Stat(PropType::ASPD)))
        return;
    // Both are rolled and a triple beats a double: chances of 0.3 and 0.1 give three shots in 10%
    // of attacks and two in 27%. Without a target the cooldown stays unspent.
    const bool twice = Roll(PropType::DoubleShot);
    const bool thrice = Roll(PropType::TripleShot);
    if (Battle().NextTarget())
        AttackMore(thrice ? 3 : twice ? 2 : 1);
}

void DorvoRoleActor::Recover()
{
    // At full health the time runs on, so the first recovery after a hit may come at the very next
    // step.
    if (GetData().CurHp >= GetData().MaxHp || !m_lastRecoverTime.HasLastedMoreThan(1))
        return;
    m_data.value().Recover(Stat(PropType::HPRecovery));
    m_lastRecoverTime.Start();
    m_hpSlider->SetValue(GetHpSliderValue());
}

bool DorvoRoleActor::Roll(PropType chance) const
{
    const double roll = Random::Get().Value();
    // The first test makes a chance of 0 fail even on a roll of 0.
    return Stat(chance) > 0 && Stat(chance) >= roll;
}

bool DorvoRoleActor::Critical(double& damage) const
{
    if (Stat(PropType::CriticalHitChance) < Random::Get().Value())
        return false;
    // A CriticalHitDamage of 0.5 turns 100 into 150.
    damage *= 1 + Stat(PropType::CriticalHitDamage);
    return true;
}

double DorvoRoleActor::AttackSpeedFactor() const
{
    const double factor = Ratio(Stat(PropType::ASPD), Tables().GetProp(PropType::ASPD)->Base);
    // Never 0 or less, because FireExtraShotsAsync divides by it.
    return factor > 0 ? factor : 1;
}

void DorvoRoleActor::AttackMore(int bulletCount)
{
    m_state = SAS_Attack;
    m_lastAttackTime.Start();
    SetAnimationSpeed(AttackSpeedFactor());

    // The listeners belong to this one play: an attack that is cut off never fires.
    const auto onEvent = [this, bulletCount, shot = Aim(*Battle().NextTarget())](const std::string& name) {
        if (name != "attack" || m_state == SAS_Dead)
            return;
        // The target was chosen when the animation began and may be gone by now.
        if (!shot.Target)
        {
            PlayIdleAnimation();
            return;
        }
        Fire(shot);
        if (bulletCount > 1)
            FireExtraShotsAsync(bulletCount - 1).Forget();
    };
    const auto onComplete = [this] {
        if (m_state != SAS_Dead)
            PlayIdleAnimation();
    };
    PlayOnce(*m_skeleton, "attack", {this, onComplete}, {this, onEvent});
}

DorvoRoleActor::Shot DorvoRoleActor::Aim(DorvoEnemyActor& target) const
{
    Shot shot{target, GetData().GetPropByType(PropType::Atk, target.IsBoss())};
    shot.IsCritical = Critical(shot.Damage);
    // Booked after the critical roll, so the enemy counts on the damage the bullet will bring.
    target.PreDead(shot.Damage);
    return shot;
}

void DorvoRoleActor::Fire(const Shot& shot)
{
    Battle().BornBulletAsync(this, shot.Target, m_heroConfig->BulletId, shot.Damage, shot.IsCritical, -1).Forget();
}

Task<> DorvoRoleActor::FireExtraShotsAsync(int count)
{
    // A faster hero also fires its extra shots closer together: a factor of 2 makes the pause 50
    // ms.
    const double pauseMilliseconds = 100 / AttackSpeedFactor();
    for (; count > 0 && !Battle().IsAllEnemyHpLessZero(); --count)
    {
        co_await Delay(pauseMilliseconds);
        // The pause may outlast the hero or the last target, so both are checked again before
        // NextTarget is dereferenced.
        if (IsDestroyed() || !Battle().NextTarget())
            break;
        Fire(Aim(*Battle().NextTarget()));
    }
}

Task<> DorvoRoleActor::RoleSkillReleaseAsync(int skillId)
{
    const Cooldown unspent = m_lastRoleSkillTime;
    // Started before the await, or the following steps would release the skill again while this
    // release is pending. If the release answers false, the old cooldown returns and the skill is
    // ready at once.
    m_lastRoleSkillTime.Start();
    if (!co_await Battle().ReleaseSkillAsync(skillId))
        m_lastRoleSkillTime = unspent;
}

}

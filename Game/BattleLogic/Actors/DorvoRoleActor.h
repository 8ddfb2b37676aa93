#pragma once

#include "Engine/Tasks/Task.h"
#include "Game/BattleLogic/Actors/DorvoActorBase.h"
#include "Game/BattleLogic/Actors/DorvoSelfActorDataBase.h"
#include "Game/BattleLogic/Cooldown.h"
#include "Game/BattleLogic/FreeLists.h"

namespace Game::inline BattleLogic
{

class DorvoBattleBackground;
class DorvoBuffEffect;
class DorvoEnemyActor;
class DorvoHpHUD;

/// The hero. It recovers, casts its own skill and shoots by itself, and its death loses the battle.
class DorvoRoleActor : public DorvoActorBase
{
public:
    void InitActor(DorvoRoleData data, const Ref<DorvoBattleBackground>& bg);
    void ReviveRole();

    const HeroConfig& GetHeroConfig() const { return *m_heroConfig; }
    const DorvoRoleData& GetData() const { return m_data.value(); }
    float GetHpSliderValue() const;

    /// Takes the hero's stats anew.
    void OnPropChanged();

    /// The glow of growing stronger.
    void PlayEffect();
    void PlayIdleAnimation();

    /// The walk between waves: `forwardCbk` runs at its turning point, `cbk` at its end.
    void PlayMoveAnimation(float moveDistance, double forwardTime, double backTime, Action forwardCbk, Action cbk);

    /// Back to its place at once, out of a walk or a fall.
    void StopMove();

    Task<> ReleaseBuffSkillAsync(int skillId);

    /// Ends the buffs' animations; their stats run out by themselves.
    void StopAllBuff();

    /// Rolls for a critical hit, and raises `damage` when it is one.
    bool Critical(double& damage) const;

    void BattleFixedUpdate() override;
    bool OnHurt(double damage, bool isCritical, int skillId) override;
    bool WillDead(double damage) const override { return damage >= GetData().CurHp; }
    bool IsHpLessZero() const override { return m_state == DorvoActorState::SAS_Dead; }

    void Describe(Fields& fields) override;

private:
    struct Shot
    {
        Ref<DorvoEnemyActor> Target;
        double Damage = 0;
        bool IsCritical = false;
    };

    void OnCreated() override;

    double Stat(PropType propType) const { return GetData().GetPropByType(propType); }
    void SetAnimationSpeed(double speed);
    void StandUp();
    void Die();

    void Recover();
    bool Roll(PropType chance) const;
    double AttackSpeedFactor() const;
    void AttackMore(int bulletCount);
    Shot Aim(DorvoEnemyActor& target) const;
    void Fire(const Shot& shot);
    Task<> FireExtraShotsAsync(int count);
    Task<> RoleSkillReleaseAsync(int skillId);

    Vec2 m_damagePos{0, 150};
    DorvoActorState m_state = DorvoActorState::SAS_Idle;
    std::optional<DorvoRoleData> m_data;
    Ref<RigGraphic> m_skeleton;
    Ref<RigGraphic> m_eyeSke;
    Ref<RigGraphic> m_shadowSke;
    Ref<RigGraphic> m_effectRig;
    Ref<DorvoHpHUD> m_hpSlider;
    Checked<const HeroConfig> m_heroConfig;
    Cooldown m_lastAttackTime;
    Cooldown m_lastRoleSkillTime;
    Cooldown m_lastRecoverTime;
    Ref<DorvoBattleBackground> m_bg;
    std::vector<Ref<DorvoBuffEffect>> m_curBuffEffct;
    FreeLists<std::string, DorvoBuffEffect> m_buffPool;
    Tween m_moveTweener;
    Tween m_deadTweener;
};

}

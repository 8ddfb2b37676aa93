#pragma once

#include "Engine/Tasks/Task.h"
#include "Game/BattleLogic/Actors/DorvoActorBase.h"
#include "Game/BattleLogic/Actors/DorvoEnemyData.h"
#include "Game/BattleLogic/Cooldown.h"

namespace Engine
{
class RawImage;
}

namespace Game::inline BattleLogic
{

class DorvoHpHUD;

/// One enemy of a wave. It walks up to the hero, attacks from there, and drops its gold as it disappears.
class DorvoEnemyActor : public DorvoActorBase
{
public:
    /// Looped while it stands and walks, and played once for an attack unless the template names another for that.
    std::string AnimationName;

    /// At its spawn point, after SetMaxDistanceMoveDur.
    void InitActor(DorvoEnemyGroup::Entry enemyConfig, const DorvoEnemyMul& mul, const Ref<DorvoActorBase>& target,
                   Vec2 roleOldPos);
    void SetMaxDistanceMoveDur(double seconds) { m_maxDistanceDur = seconds; }

    DorvoEnemyData& GetData() { return m_data.value(); }
    const DorvoEnemyData& GetData() const { return m_data.value(); }
    const BattleEnemyConfig& GetEnemyConfig() const { return *Checked(m_enemyConfig.get()); }

    /// Whether `BossAtk` counts against it.
    bool IsBoss() const;
    bool IsDeadState() const { return m_state == DorvoActorState::SAS_Dead; }
    bool IsMoving() const { return m_state == DorvoActorState::SAS_Move; }

    void UpdateDorvoEnemyMul(const DorvoEnemyMul& mul) { GetData().UpdateDorvoEnemyMul(mul); }
    void PartnerChangeProp(PropType propType, double subRate) { GetData().PartnerChangeProp(propType, subRate); }
    void ResetPartnerChangeProps() { GetData().ResetPartnerChangeProps(); }

    void PlayIdleAnimation();
    void PlayMoveAnimation();
    void HideShadow() { m_shadow->SetActive(false); }
    void BgStopMove() { m_isBgStopMove = true; }

    /// Books damage that is on its way. Once that would kill, nobody aims at the enemy, for two seconds at most.
    void PreDead(double damage);

    /// Ends it without its death animation, gold or event.
    void ForceDead();

    void BattleFixedUpdate() override;
    void Clear() override;
    bool OnHurt(double damage, bool isCritical, int skillId) override;
    bool WillDead(double damage) const override { return damage >= GetData().CurHp; }
    void CanclePreDead(double damage) override;
    bool IsHpLessZero() const override { return GetData().CurHp <= 0; }
    bool IsPreOrDead() const override { return IsDeadState() || m_preState == DorvoActorState::SAS_PreDead; }
    bool IsEnemy() const override { return true; }

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;

    const EnemyConfig& Row() const { return GetEnemyConfig().EnemyConfig; }
    void Attack();
    void Shake();
    Task<> PlayDownGoldAsync();
    void OnDead();
    void Disappear();
    void HideBody();
    void ReturnEffects();

    std::string m_attackAnimation;
    DorvoEnemyGroup::Entry m_enemyConfig;
    std::optional<DorvoEnemyData> m_data;
    DorvoActorState m_state = DorvoActorState::SAS_Null;
    DorvoActorState m_preState = DorvoActorState::SAS_Null;
    Cooldown m_preStateTime;
    Ref<DorvoActorBase> m_target;
    Vec2 m_roleOldPos{0, 0};
    double m_maxDistanceSpeed = 0;
    double m_maxDistanceDur = 0;
    Ref<SceneObject> m_entiy;
    Ref<RigGraphic> m_skeleton;
    Ref<RigGraphic> m_eyeSke;
    Ref<SceneObject> m_shadow;
    Ref<RawImage> m_rawImage;
    Ref<DorvoHpHUD> m_hpSlider;
    Cooldown m_lastAttackTime;
    bool m_isBgStopMove = false;
    Ref<RigGraphic> m_deadSke;
    Ref<SceneObject> m_goldParent;
    bool m_isPlayingGold = false;
    Ref<RigGraphic> m_downGoldSke;
    Tween m_shake;

    /// Spreads the points at which like enemies stop.
    int m_stopOffset = 0;
};

}

/*
 * Declares a shooter ruled by one state: SAS_Null keeps it still, SAS_Move holds its fire, and the
 * others let it shoot. InitActor has to come first, since firing reads the stats and the table row
 * it sets. Relic rates and buffs are passed on to the partner's data.
 */
#pragma once

#include "Engine/Tasks/Task.h"
#include "Game/BattleLogic/Actors/DorvoActorBase.h"
#include "Game/BattleLogic/Actors/DorvoSelfActorDataBase.h"
#include "Game/BattleLogic/Cooldown.h"

namespace Game::inline BattleLogic
{

class DorvoBattleBackground;
class DorvoEnemyActor;

/// A partner in one of the five slots behind the hero. It only shoots, and nothing hurts it.
class DorvoPartnetActor : public DorvoActorBase
{
public:
    // Leaves the partner inert; PlayIdleAnimation, StopMove or a finished walk sets it going.
    void InitActor(DorvoPartnerData data, int partnerId, int battleIndex, const Ref<DorvoBattleBackground>& bg);

    /// It has left the formation.
    void InFree();

    int GetPartnerId() const { return m_partnerId; }
    int GetBattleIndex() const { return m_battleIndex; }
    // Throws std::bad_optional_access before InitActor, as do the calls below that change the
    // data.
    const DorvoPartnerData& GetData() const { return m_data.value(); }
    bool HasFlag(int flag) const;

    void PartnerChangeProps(PropType propType, double addRate) { m_data.value().PartnerChangeProps(propType, addRate); }
    void ResetPartnerChangeProps() { m_data.value().ResetPartnerChangeProps(); }
    void BuffEffect(PropType type, double value, double seconds) { m_data.value().BuffEffect(type, value, seconds); }
    void StopAllBuff() { m_data.value().ClearAllBuff(); }

    void PlayIdleAnimation();
    // No shots are fired until it is back.
    void PlayMoveAnimation(float moveDistance, double forwardTime, double backTime);
    void StopMove();

    /// A volley beside its regular attacks, each shot worth `addRate` of one.
    void AttackMore(int attackCount, double addRate) { AttackMoreOtherAsync(attackCount, addRate).Forget(); }
    Task<> AttackMoreOtherAsync(int attackCount, double addRate);

    void BattleFixedUpdate() override;
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;

    // Looked up in the background by m_battleIndex at each call.
    Vec2 Home() const;
    void SetAnimationSpeed(double speed);
    void Attack(DorvoEnemyActor& target);
    void Fire(DorvoEnemyActor& target, double rate);

    std::string m_shadowName;
    DorvoActorState m_state = DorvoActorState::SAS_Null;
    Ref<RigGraphic> m_shadowSke;
    Ref<RigGraphic> m_skeleton;
    std::optional<DorvoPartnerData> m_data;
    Checked<const PartnerConfig> m_config;
    // Started by regular attacks, not by the shots of AttackMore.
    Cooldown m_lastAttackTime;
    int m_partnerId = 0;
    int m_battleIndex = 0;
    Tween m_moveTweener;
    Ref<DorvoBattleBackground> m_bg;
};

}

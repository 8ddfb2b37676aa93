#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Task.h"
#include "Game/Utility/FlyEffects.h"

namespace Game::inline BattleLogic
{

class DorvoBattleBg;

/// The battle's stage: its scenery, where everyone stands, and the flights of what is earned there.
/// Positions are local to the battle root, the enemy root and the damage numbers' parent alike.
class DorvoBattleBackground : public Component
{
public:
    /// For the hero and the partners.
    SceneObject& GetBattleRoot() const { return *m_battleRoot; }

    /// For enemies, bullets and area effects.
    SceneObject& GetEnemyRoot() const { return *m_enemyRoot; }

    /// Never active: what is parked there stands still.
    SceneObject& GetPoolRoot() const { return *m_poolRoot; }

    /// Its origin lies on the ground, in the middle of the road.
    SceneObject& GetScreenEffectParent() const { return *m_screenEffectParent; }
    SceneObject& GetDamageHUDParent() const { return *m_damageHUDParent; }

    Vec2 GetRolePos() const { return m_rolePos; }
    const std::vector<Vec2>& GetPartnerPos() const { return m_partnerPos; }
    const std::vector<Vec2>& GetEnmeyPos() const { return m_enemyPos; }
    Vec2 GetBossPos() const { return m_bossPos; }
    float GetEnemyGroupOffset() const { return m_enemyGroupOffset; }

    /// The walk between waves: the scenery's share of it, and the step forward that the party takes meanwhile.
    float GetBgMoveDistance() const { return m_bgMoveSpeed; }
    double GetBgMoveDurTime() const { return m_bgMoveDur; }
    float GetRoleMoveDistance() const { return m_roleMoveDistance; }
    double GetRoleMoveDurTime() const { return m_roleMoveDur; }

    /// False when that scene is already the one.
    bool SetBg(const std::string& bgRes);

    /// Not a speed: 0 or less is the walk between waves, anything more the slow advance during a fight.
    void StartMove(double speed);
    void StopMove() { m_isMove = false; }
    void StopMoveRig() { m_moveRig->SetActive(false); }
    void ResetBgRect();
    void BattleFixedUpdate();

    void StartShake();

    /// Puts the stage back where it was laid out, wherever the shake began.
    void StopShake();

    /// From a world position.
    Task<> FlyGoldAsync(Vec2 originPos);
    Task<> FlyMainLineGemAsync();
    Task<> FlyMainLineKeyAsync(ResourceType resourceType);

    void Describe(Fields& fields) override;

private:
    void OnCreated() override { m_originPos = Node().AnchoredPosition(); }

    std::vector<Ref<DorvoBattleBg>> m_bgList;
    Ref<SceneObject> m_battleRoot, m_enemyRoot, m_poolRoot, m_screenEffectParent, m_damageHUDParent, m_moveRig;
    Ref<SceneObject> m_goldTargetTrans, m_goldPool, m_goldParentPool;
    Ref<SceneObject> m_gemMainLineFromTrans, m_gemMainLineTargetTrans, m_gemMainLinePool;
    Ref<SceneObject> m_keyMainLineFromTrans, m_keyMainLineTargetTrans, m_keyMainLinePool;
    std::vector<Vec2> m_enemyPos, m_partnerPos;
    Vec2 m_rolePos{0, 0};
    Vec2 m_bossPos{0, 0};
    float m_enemyGroupOffset = 0;
    float m_bgMoveSpeed = 0;
    double m_bgMoveDur = 0;
    float m_roleMoveDistance = 0;
    double m_roleMoveDur = 0;

    bool m_isMove = false;
    std::string m_curBgName;
    Vec2 m_originPos{0, 0};
};

}

#pragma once

#include "Engine/Tasks/Task.h"
#include "Game/BattleLogic/Actors/DorvoActorBase.h"
#include "Game/Configs/GameConfigManager.h"

namespace Game::inline BattleLogic
{

enum class DorvoBulletType
{
    SBT_Direct = 1,
    SBT_Curve
};
enum class DorvoBulletState
{
    Fly = 1,
    Down
};

/// A shot. It flies straight or in an arc, hits when it has come as far right as its target, and returns to its free
/// list.
class DorvoBullet : public DorvoEntiyBase
{
public:
    void SetBulletId(int id) { m_config = Tables().GetBullet(id); }
    const BulletConfig& GetConfig() const { return *m_config; }

    /// Starts the flight. A `skillId` above 0 makes it that skill's.
    void SetTarget(DorvoActorBase& actor, DorvoActorBase& target, int bulletId, double damage, bool isCritical,
                   int skillId);

    void BattleFixedUpdate() override;

    /// Stops and hides it.
    void ForceDead();
    void Dead();

private:
    void FlyCurved();
    Task<> OnCollisionTargetAsync();
    Task<> SkillBulletCollisionTargetAsync();
    Task<> NormalBulletCollisionTargetAsync();
    Task<> HitTargetAsync();

    Ref<DorvoActorBase> m_actor;
    Ref<DorvoActorBase> m_target;
    Vec2 m_actorOringPos{0, 0};
    Vec2 m_targetOringPos{0, 0};
    Checked<const BulletConfig> m_config;
    double m_damage = 0;
    DorvoBulletState m_state = DorvoBulletState::Down;
    bool m_isCritical = false;
    int m_skillId = 0;
    double m_passTime = 0;
};

}

#pragma once

#include "Engine/Core/Callback.h"
#include "Game/BattleLogic/BattleTypes.h"
#include "Game/BattleLogic/Entities/DorvoEntiyBase.h"

namespace Engine
{
class RigGraphic;
}

namespace Game::inline BattleLogic
{

class DorvoEnemyActor;

/// A pooled animation: the flash of a hit, or an area skill whose "attack" events carry its damage.
class DorvoEffect : public DorvoEntiyBase
{
public:
    /// Its template's name, which is its free list's key.
    const std::string& GetEffectName() const { return m_effectName; }
    void SetEffectName(std::string name) { m_effectName = std::move(name); }

    /// The "attack" events in one run of the skill animation, and the seconds until the first.
    int EventCount() const { return m_eventCount; }
    double PreTime() const { return m_preTime; }

    /// Plays a hit once, and returns to the free list.
    void PlayEffectAnimation(Action onFinish);

    /// Runs the skill animation as often as its strikes take, calling `onDamage` for each.
    void PlaySkillEffectAnimation(int skillId, Action onDamage, const Ref<DorvoEnemyActor>& target);

    /// Whether no further strike lands.
    bool IsCancel() const;
    void Dead() { m_state = DorvoEffectState::Dead; }

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void PlayCountAnimation();
    void OnAnimationEvent(const std::string& name);

    int m_eventCount = 1;
    double m_preTime = 0;
    DorvoEffectState m_state = DorvoEffectState::Dead;
    std::string m_effectName;
    Ref<RigGraphic> m_skeleton;
    int m_needPlayCount = 0;
    int m_playeredCount = 0;
    int m_triggeredCount = 0;
    int m_totalTriggerCount = 0;
    Ref<DorvoEnemyActor> m_target;
    int m_skillId = 0;
    Action m_onDamage;
};

}

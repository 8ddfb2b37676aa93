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

/// What shows on the hero while a buff skill lasts.
class DorvoBuffEffect : public DorvoEntiyBase
{
public:
    const std::string& GetEffectName() const { return m_name; }
    int GetSkillId() const { return m_skillId; }

    /// Runs for the skill's duration; `onFinish` follows its end, however that comes.
    void PlayBuff(int skillId, Action onFinish);

    /// Ends it at once.
    void DeadBuff();

private:
    void OnCreated() override;
    std::string TimerName() const;

    DorvoEffectState m_state = DorvoEffectState::None;
    Ref<RigGraphic> m_skeleton;
    int m_skillId = 0;
    Action m_buffOnFinished;
    std::string m_name;
};

}

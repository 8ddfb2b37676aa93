/*
 * Plays a buff's animation on a rig: "born" once, then "loop" until a countdown starts "end".
 * DeadBuff closes the buff, whether reached through that last animation or called directly, and
 * reports it to the caller and on the event bus.
 */
#include "Game/BattleLogic/Effects/DorvoBuffEffect.h"

#include "Framework/Runtime/EventBus.h"
#include "Framework/Runtime/TimeManager.h"
#include "Game/BattleLogic/Effects/Sounds.h"
#include "Game/BattleLogic/Rigs.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/GameDataEvents.h"

namespace Game::inline BattleLogic
{

DORVO_COMPONENT(DorvoBuffEffect);

void DorvoBuffEffect::OnCreated()
{
    m_skeleton = Node().GetComponentInChildren<RigGraphic>();
}

std::string DorvoBuffEffect::TimerName() const
{
    return "BuffTicker" + ToText(m_skillId);
}

void DorvoBuffEffect::PlayBuff(int skillId, Action onFinish)
{
    const SkillConfig& skill = *Tables().GetSkill(skillId);
    m_buffOnFinished = std::move(onFinish);
    m_skillId = skillId;
    m_name = skill.SkillPrefab;
    m_state = DorvoEffectState::Play;
    PlayRowSound(skill.FireSound);
    PlayOnce(*m_skeleton, "born", {this, [this] { PlayLoop(*m_skeleton, "loop"); }});

    // Another cast may hold the name, and this one would then loop for ever.
    const auto fadeOut = [this] { PlayOnce(*m_skeleton, "end", {this, &DorvoBuffEffect::DeadBuff}); };
    Timers().StopTimer(TimerName());
    // Seconds become milliseconds, so 10 gives 10000. The fade starts when they are over, so the
    // buff ends later by the length of "end".
    Timers().AddCountdownTicker(TimerName(), skill.Duration * int64_t{1000}, {}, {this, fadeOut}, 100);
}

void DorvoBuffEffect::DeadBuff()
{
    // Lets only the first call after PlayBuff through, so the finish action runs once.
    if (std::exchange(m_state, DorvoEffectState::Dead) == DorvoEffectState::Dead)
        return;
    Timers().StopTimer(TimerName());
    Node().SetActive(false);
    // Emptied before the call, so an action that starts a new buff here keeps the one it sets.
    std::exchange(m_buffOnFinished, {})();
    Events().Broadcast(GameDataEvents::BUFF_DEAD);
}

}

/*
 * Plays pooled battle effects on a rig. A plain hit runs one animation and goes back to the
 * manager. A skill effect works out how many plays its strikes need, then PlayCountAnimation
 * chains them through its completion callback, while OnAnimationEvent turns "attack" events into
 * damage.
 */
#include "Game/BattleLogic/Effects/DorvoEffect.h"

#include "Engine/Scene/Fields.h"
#include "Game/BattleLogic/Actors/DorvoEnemyActor.h"
#include "Game/BattleLogic/Effects/Sounds.h"
#include "Game/BattleLogic/Manager/DorvoBattleManager.h"
#include "Game/BattleLogic/Relics/DorvoRelicSkillSystem.h"
#include "Game/BattleLogic/Rigs.h"

namespace Game::inline BattleLogic
{

DORVO_COMPONENT(DorvoEffect);

void DorvoEffect::Describe(Fields& fields)
{
    fields("eventCount", m_eventCount)("preTime", m_preTime);
}

void DorvoEffect::OnCreated()
{
    m_skeleton = Node().GetComponentInChildren<RigGraphic>();
}

void DorvoEffect::PlayEffectAnimation(Action onFinish)
{
    const auto onComplete = [this, onFinish = std::move(onFinish)] {
        // The caller is told before the manager takes the effect back.
        onFinish();
        Battle().EntiyEffectDead(*this);
    };
    Node().SetActive(true);
    m_state = DorvoEffectState::Play;
    PlayOnce(*m_skeleton, m_effectName == "normal_attack" ? "shouji" : "born", {this, onComplete});
}

void DorvoEffect::PlaySkillEffectAnimation(int skillId, Action onDamage, const Ref<DorvoEnemyActor>& target)
{
    const SkillConfig& skill = *Tables().GetSkill(skillId);
    Node().SetActive(true);
    m_state = DorvoEffectState::Play;
    m_skillId = skillId;
    m_onDamage = std::move(onDamage);
    m_target = target;
    m_playeredCount = m_triggeredCount = 0;
    // Strikes from the skill's row plus those that relics add.
    m_totalTriggerCount = skill.TiggerCnt + RelicSkills().GetSkillTriggerAdd(skillId);

    const bool repeats = skill.Duration > 1 || m_eventCount < m_totalTriggerCount;
    // Rounded up so that every strike has an event: 5 strikes at 2 events a play need 3 plays, and
    // OnAnimationEvent ignores the sixth event.
    m_needPlayCount = repeats ? ToInt(std::ceil(Ratio(m_totalTriggerCount, m_eventCount))) : 1;
    PlayCountAnimation();
}

bool DorvoEffect::IsCancel() const
{
    return m_state == DorvoEffectState::Dead || Battle().IsAllEnemyHpLessZero();
}

void DorvoEffect::PlayCountAnimation()
{
    // Tested before each play, so a cancelled effect stops between plays with strikes left over.
    if (m_playeredCount >= m_needPlayCount || IsCancel())
    {
        // Dropped so that an idle effect does not keep its last target.
        m_target = nullptr;
        Dead();
        Battle().EntiyEffectDead(*this);
        return;
    }
    // Repeated for each play, so that the effect is placed anew by its target.
    if (m_target)
        Battle().ResetEffectLocalPos(*this, m_skillId, m_target);

    const auto onComplete = [this] {
        ++m_playeredCount;
        PlayCountAnimation();
    };
    PlayOnce(*m_skeleton, "skill", {this, onComplete}, {this, &DorvoEffect::OnAnimationEvent});
}

void DorvoEffect::OnAnimationEvent(const std::string& name)
{
    // Events of an animation still running after cancellation, or beyond the last strike, do
    // nothing.
    if (name != "attack" || IsCancel() || m_triggeredCount >= m_totalTriggerCount)
        return;
    ++m_triggeredCount;
    m_onDamage();
    // The sound belongs to the first strike of the whole cast, not of each play.
    if (m_triggeredCount == 1)
        PlayRowSound(Tables().GetSkill(m_skillId)->BombSound);
}

}

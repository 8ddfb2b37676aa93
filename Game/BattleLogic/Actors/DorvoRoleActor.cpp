/*
 * Drives the hero on the battle field: its animations, the walk between waves, its buff effects,
 * and the way from a hit to death. InitActor must run first, because the other methods read the
 * optional m_data and the background it stores. A hit goes through OnHurt, which lowers the HP in
 * m_data and calls Die at zero, and StandUp undoes what Die did. m_state decides whether a hit
 * still counts as the killing one.
 */
#include "Game/BattleLogic/Actors/DorvoRoleActor.h"

#include "Engine/Scene/Fields.h"
#include "Framework/Runtime/Audio/AudioManager.h"
#include "Game/BattleLogic/Actors/Walk.h"
#include "Game/BattleLogic/Effects/DorvoBuffEffect.h"
#include "Game/BattleLogic/Hud/DorvoHpHUD.h"
#include "Game/BattleLogic/Manager/DorvoBattleManager.h"
#include "Game/BattleLogic/Rigs.h"
#include "Game/BattleLogic/Stage/DorvoBattleBackground.h"
#include "Game/BattleLogic/TemplateCache.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/RoleInfo.h"

namespace Game::inline BattleLogic
{

using enum DorvoActorState;

DORVO_COMPONENT(DorvoRoleActor);

void DorvoRoleActor::Describe(Fields& fields)
{
    DorvoActorBase::Describe(fields);
    fields("skeleton", m_skeleton)("eyeSke", m_eyeSke);
}

void DorvoRoleActor::OnCreated()
{
    m_hpSlider = Node().GetComponentInChildren<DorvoHpHUD>(Inactive::Include);
    m_hpSlider->SetShowHide(false);
    m_shadowSke = Node().Require("Shadow").GetComponent<RigGraphic>();
    m_shadowSke->Node().SetActive(false);
    m_effectRig = Node().Require("Effect").GetComponent<RigGraphic>();
}

void DorvoRoleActor::InitActor(DorvoRoleData data, const Ref<DorvoBattleBackground>& bg)
{
    m_data = std::move(data);
    m_bg = bg;
    m_heroConfig = Tables().GetHero(Player().RoleInfo->RoleId);
    StandUp();
}

void DorvoRoleActor::ReviveRole()
{
    // Health returns to the stored MaxHp before StandUp, which draws the bar from it.
    // OnPropChanged is what takes a new maximum.
    m_data.value().CurHp = GetData().MaxHp;
    StandUp();
    m_hpSlider->SetShowHide(true);
}

void DorvoRoleActor::StandUp()
{
    m_deadTweener.Kill(); // Its end would lose the next battle.
    Node().SetActive(true);
    m_skeleton->Node().SetActive(true);
    m_skeleton->Node().SetRotation(0);
    m_shadowSke->Node().SetActive(true);
    m_hpSlider->SetValue(GetHpSliderValue());
    // Also sets m_state back to idle, without which the next deadly hit would never reach Die.
    PlayIdleAnimation();
}

float DorvoRoleActor::GetHpSliderValue() const
{
    return m_data ? static_cast<float>(m_data->HpFraction()) : 0;
}

void DorvoRoleActor::OnPropChanged()
{
    m_data.value().UpdateData();
    m_hpSlider->SetValue(GetHpSliderValue());
}

void DorvoRoleActor::PlayEffect()
{
    if (m_effectRig)
        PlayOnce(*m_effectRig, "born");
}

void DorvoRoleActor::PlayIdleAnimation()
{
    m_state = SAS_Idle;
    PlayLoop(*m_shadowSke, "piao");
    PlayLoop(*m_skeleton, "walk");
    SetAnimationSpeed(1);
}

void DorvoRoleActor::SetAnimationSpeed(double speed)
{
    m_skeleton->TimeScale = m_shadowSke->TimeScale = speed;
}

void DorvoRoleActor::PlayMoveAnimation(float moveDistance, double forwardTime, double backTime, Action forwardCbk,
                                       Action cbk)
{
    // Must come first, since it sets the idle state and speed 1, which the next two lines replace.
    // The walk then plays at 3 on the way out, at 2 on the way back and at 1 once home.
    PlayIdleAnimation();
    m_state = SAS_Move;
    SetAnimationSpeed(3);

    const auto onForward = [this, forwardCbk = std::move(forwardCbk)] {
        SetAnimationSpeed(2);
        forwardCbk();
    };
    const auto onBack = [this, cbk = std::move(cbk)] {
        SetAnimationSpeed(1);
        // A hero killed during the walk stays dead when the walk ends.
        if (m_state != SAS_Dead)
            m_state = SAS_Idle;
        cbk();
    };
    m_moveTweener.Kill();
    m_moveTweener =
        TweenWalk(Node(), m_bg->GetRolePos().x, moveDistance, forwardTime, backTime, {this, onForward}, {this, onBack});
}

void DorvoRoleActor::StopMove()
{
    m_moveTweener.Kill();
    m_deadTweener.Kill();
    Node().SetLocalPosition(m_bg->GetRolePos());
    PlayIdleAnimation();
}

Task<> DorvoRoleActor::ReleaseBuffSkillAsync(int skillId)
{
    // A recast starts the buff's time anew, so its animation starts anew too.
    for (const auto& running : std::vector(m_curBuffEffct))
    {
        if (running->GetSkillId() == skillId)
            running->DeadBuff();
    }

    const std::string name = Tables().GetSkill(skillId)->SkillPrefab;
    Ref<DorvoBuffEffect> buff = m_buffPool.Take(name);
    // The pool had no effect of this name, so one is spawned. The rest, including the stat buff at
    // the end, then waits until the spawn is done.
    if (!buff)
        buff = co_await TemplateCache::Get().SpawnAsync<DorvoBuffEffect>(name, Node());

    // Leaves the running list before it enters the pool, so that an effect is never in both.
    const auto onFinish = [this, buff] {
        std::erase(m_curBuffEffct, buff);
        m_buffPool.Put(buff->GetEffectName(), *buff);
    };
    buff->Place(Node(), {0, 0});
    buff->Node().SetAsLastSibling();
    buff->Node().SetActive(true);
    // Listed before it plays, so that onFinish finds it even when the effect ends at once.
    m_curBuffEffct.push_back(buff);
    buff->PlayBuff(skillId, {this, onFinish});
    m_data.value().BuffEffct(skillId);
}

void DorvoRoleActor::StopAllBuff()
{
    // Goes through a copy, because onFinish erases from m_curBuffEffct and would otherwise upset
    // the loop.
    for (const auto& buff : std::vector(m_curBuffEffct))
        buff->DeadBuff();
}

// Returns true for each hit that finds or leaves the hero without health, not just for the killing
// one.
bool DorvoRoleActor::OnHurt(double damage, bool isCritical, int /*skillId*/)
{
    Battle().BornDanmageTextBarAsync(Position() + m_damagePos, damage, isCritical).Forget();
    m_data.value().Hurt(damage);
    Audio().PlaySound("etfx_dorvo_hit");
    Blink(m_eyeSke);
    m_hpSlider->SetShowHide(m_state != SAS_Dead);
    m_hpSlider->SetValue(GetHpSliderValue());
    PlayColorFlicker(m_skeleton, HurtColor);

    if (GetData().CurHp > 0)
        return false;
    // The exchange lets only the first deadly hit through, so one death is reported once however
    // many shots land after it.
    if (std::exchange(m_state, SAS_Dead) != SAS_Dead)
        Die();
    return true;
}

void DorvoRoleActor::Die()
{
    Audio().PlaySound("etfx_dorvo_death");
    SetAnimationSpeed(1);
    m_hpSlider->SetShowHide(false);
    m_shadowSke->Node().SetActive(false);
    StopAllBuff();

    // Started before the news goes out, so that whoever stops the battle on hearing it ends the fall too.
    m_deadTweener.Kill();
    // The battle hears of a death twice: RoleDead at once, and OnRoleDead after the half-second
    // fall. Killing the tween in between holds back the second.
    m_deadTweener = TweenRotation(m_skeleton->Node(), 90, 0.5).OnComplete({this, [] { Battle().OnRoleDead(); }});
    Battle().RoleDead();
}

}

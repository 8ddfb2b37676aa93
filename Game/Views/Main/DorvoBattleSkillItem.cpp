/*
 * Shows one skill slot of the battle and times its cooldown. PlaySkillCD starts a chain in which
 * each step begins the next on completion: the skill's duration, then its cooldown, then a flash
 * that frees the slot. ResetSkillCD cuts the chain at any point, and a short common cooldown runs
 * beside it without a mask.
 */
#include "Game/Views/Main/DorvoBattleSkillItem.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Tween/SceneTweens.h"
#include "Framework/Runtime/Extensions/RigExtensions.h"
#include "Framework/Runtime/UI/Components/UIImage.h"
#include "Game/BattleLogic/Relics/DorvoRelicSkillSystem.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/HeroInfo.h"
#include "Game/Data/Progress/FlyBoxInfo.h"

#include <array>

namespace Game::inline Views
{
namespace
{

// In order of quality, which starts at 1: quality 1 takes the first frame and 6 the last. An empty
// slot takes the first too.
constexpr std::array QualityFrames{"ui_btn_07e", "ui_btn_07d", "ui_btn_07c", "ui_btn_07b", "ui_btn_07", "ui_btn_07a"};
constexpr double CommonCooldown = 0.5;

}

DORVO_COMPONENT(DorvoBattleSkillItem);

void DorvoBattleSkillItem::Describe(Fields& fields)
{
    fields("bg", m_bg)("icon", m_icon)("empty", m_empyt)("locked", m_locked);
    fields("cooldown", m_cdGo)("durMask", m_durMask)("cdMask", m_cdMask)("burst", m_durSke);
}

void DorvoBattleSkillItem::SetSkillId(int skillId, bool isUnlocked)
{
    m_IsUnlocked = isUnlocked;
    // Set before the early return, because a slot can be unlocked while its skill id stays 0.
    m_locked->SetActive(skillId <= 0 && !isUnlocked);
    m_empyt->SetActive(skillId <= 0 && isUnlocked);
    // The same skill set again must not restart a cooldown that is under way.
    if (std::exchange(m_skillId, skillId) == skillId)
        return;

    m_icon->Node().SetActive(skillId > 0);
    if (skillId <= 0)
    {
        m_bg->Set(QualityFrames.front());
        m_cdGo->SetActive(false);
        m_commonCDTweener.Kill();
        return;
    }
    const SkillConfig& skill = *Tables().GetSkill(skillId);
    m_bg->Set(QualityFrames.at(skill.Quality - 1));
    m_icon->Set(skill.Icon1);
    // A skill that is swapped in during a cooldown goes through its own from the start.
    if (IsInCD())
        PlaySkillCD(skillId);
}

void DorvoBattleSkillItem::PlaySkillCD(int skillId)
{
    const double duration = Tables().GetSkill(skillId)->AnimationDur;
    // Has to come first: it hides the parts and clears the flag that the next lines set.
    ResetSkillCD();
    m_isInCD = true;
    m_cdGo->SetActive(true);
    m_cdTweener = Sweep(*m_durMask, duration).OnComplete({this, [this, skillId] { CoolDown(skillId); }});
}

// Reads the hero's values only now, when the duration has ended. A cooldown of 10 with a blessing
// of 0.2 gives 8, which SubCD may then change.
void DorvoBattleSkillItem::CoolDown(int skillId)
{
    const double blessing = Player().HeroInfo->GetPropByType(PropType::SkillCDBlessing);
    const auto blessed = static_cast<float>(DorvoRelicSkillSystem::GetSkillNewCD(skillId) * (1 - blessing));
    m_durMask->Node().SetActive(false);
    m_cdTweener =
        Sweep(*m_cdMask, Player().FlyBoxInfo->SubCD(blessed)).OnComplete({this, &DorvoBattleSkillItem::Flash});
}

// The slot counts as cooling until the animation has ended, and only then is the flag cleared.
void DorvoBattleSkillItem::Flash()
{
    const auto ready = [this] {
        m_cdGo->SetActive(false);
        m_durSke->Node().SetActive(false);
        m_isInCD = false;
    };
    m_durSke->Node().SetActive(true);
    RigExtensions::PlayAnimation(*m_durSke, "born", false, {this, ready});
}

// Empties the mask evenly from full to nothing. The caller adds what follows.
Tween DorvoBattleSkillItem::Sweep(Image& mask, double seconds)
{
    mask.Node().SetActive(true);
    mask.SetFillAmount(1);
    return TweenProperty(mask, &Image::FillAmount, &Image::SetFillAmount, 0, seconds).SetEase(Ease::Linear);
}

void DorvoBattleSkillItem::SetInCommonCD()
{
    // A second call within the half second starts the wait again instead of running two timers.
    m_commonCDTweener.Kill();
    m_commonCDTweener = Tween::Timer(*this, CommonCooldown);
}

// Ends the common cooldown as well. The listeners go with the animation, or the end of an old
// flash could clear the flag of a cooldown begun since.
void DorvoBattleSkillItem::ResetSkillCD()
{
    StopAllTweener();
    m_durSke->ClearListeners();
    m_durSke->ClearAnimation();
    for (SceneObject* shown : {m_cdGo.Get(), &m_durMask->Node(), &m_cdMask->Node(), &m_durSke->Node()})
        shown->SetActive(false);
    m_isInCD = false;
}

void DorvoBattleSkillItem::StopAllTweener()
{
    m_cdTweener.Kill();
    m_commonCDTweener.Kill();
}

}

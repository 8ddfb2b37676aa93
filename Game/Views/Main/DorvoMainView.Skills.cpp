/*
 * Fills the skill bar, answers its buttons and releases skills by hand or automatically. Both ways
 * go through ReleaseSkillAsync, which starts the cooldowns only after the battle has accepted the
 * skill. Update starts the automatic passes, and m_canNextAuto keeps them from overlapping. One
 * slot index serves the control names, m_skillItem and the player's skill data alike.
 */
#include "Game/Views/Main/DorvoMainView.h"
#include "Game/BattleLogic/Manager/DorvoBattleManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Items/SkillInfo.h"
#include "Game/Data/Progress/LevelInfo.h"
#include "Game/Views/Main/DorvoBattleSkillItem.h"
#include "Game/Views/Main/MainBottomView.h"
#include "Game/Views/Main/MainGate.h"

#include <array>

namespace Game::inline Views
{
namespace
{

/// What the slots' controls are named after.
constexpr std::array SlotNames{"One", "Two", "Three", "Four", "Five", "Six"};
// The loops index m_skillItem up to this count, so the view's tree must hold six items in slot
// order.
constexpr int SlotCount = SlotNames.size();
constexpr int SkillPage = 2;

std::string SkillFinger(int slot)
{
    return Format("_SkillFinger{0}GameObj", SlotNames.at(slot));
}

bool IsAutomatic()
{
    return Player().LevelInfo->SkillReleaseModel() == LevelInfo::AutomaticSkills;
}

}

void DorvoMainView::RegisterSkillHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewAutoSkillBtnClicked);
    for (int slot = 0; slot < SlotCount; ++slot)
    {
        // The handler keeps its own copy of slot, because the loop is long over when a click
        // arrives. Slot 0 with the first pattern below gives OnViewSkillOneBtnClicked.
        const auto add = [&](std::string_view name, void (DorvoMainView::*method)(int)) {
            const auto call = [method, slot](Object& view, const Payload&) { Deliver(view, method, slot); };
            handlers.Add(Format(name, SlotNames.at(slot)), HandlerTable::Handler(call));
        };
        add("OnViewSkill{0}BtnClicked", &DorvoMainView::OnSkillClicked);
        add("OnView{0}AddBtnClicked", &DorvoMainView::OnAddSkillClicked);
        add("OnViewSkill{0}LockBtnClicked", &DorvoMainView::TipsSkillItemUnLock);
    }
}

void DorvoMainView::InitSkillBtnItem()
{
    const SkillInfo& skills = *Player().SkillInfo;
    for (int slot = 0; slot < SlotCount; ++slot)
        m_skillItem.at(slot)->SetSkillId(skills.SiteInfos.At(slot), skills.IsSiteOpen(slot));
    InitSkillFinger();
}

void DorvoMainView::InitSkillFinger()
{
    SkillInfo& skills = *Player().SkillInfo;
    for (int slot = 0; slot < SlotCount; ++slot)
    {
        const DorvoBattleSkillItem& item = *m_skillItem.at(slot);
        // A filled slot needs no pointing out, so it is marked as clicked before the mark is read.
        // The finger remains on slots that are unlocked, empty and not yet clicked.
        if (!item.IsLocked() && item.GetSkillId() > 0)
            skills.ClickedSkill(slot);
        RefreshView(Bind().Show(SkillFinger(slot), !item.IsLocked() && skills.SiteClickedInfos.At(slot) == 0));
    }
}

void DorvoMainView::RefreshAutoSkillBtn()
{
    RefreshView(Bind()
                    .Button("AutoSkillBtn", Word(IsAutomatic() ? "AutoOpened" : "AutoClosed"))
                    .Show("AutoLightPanel", IsAutomatic()));
}

void DorvoMainView::OnSkillClicked(int slot)
{
    const Ref<DorvoBattleSkillItem>& item = m_skillItem.at(slot);
    ReleaseSkillAsync(item->GetSkillId(), item).Forget();
}

void DorvoMainView::OnAddSkillClicked(int slot)
{
    RequestTab(MainTab::Hero, SkillPage);
    // Marked at the click, so the finger goes away even if the player then picks no skill.
    Player().SkillInfo->ClickedSkill(slot);
    InitSkillFinger();
}

void DorvoMainView::TipsSkillItemUnLock(int slot)
{
    CommonUtils::GetLevelUnlockValue(Player().SkillInfo->GetSiteGate(slot), true);
}

void DorvoMainView::OnViewAutoSkillBtnClicked()
{
    if (!IsOpen(MainGate::AutoSkills, true))
        return;
    Player().LevelInfo->SetSkillReleaseModel(IsAutomatic() ? LevelInfo::ManualSkills : LevelInfo::AutomaticSkills);
    RefreshAutoSkillBtn();
}

void DorvoMainView::ResetSKillCD(int skillId)
{
    for (const auto& item : m_skillItem)
    {
        if (skillId == AllSkills || item->GetSkillId() == skillId)
            item->ResetSkillCD();
    }
}

// True only if the battle released the skill and the cooldowns were started. A locked slot is
// ignored, and an empty one leads to the skill page.
Task<bool> DorvoMainView::ReleaseSkillAsync(int skillId, Ref<DorvoBattleSkillItem> item)
{
    if (item->IsLocked())
        co_return false;
    if (skillId <= 0)
    {
        RequestTab(MainTab::Hero, SkillPage);
        co_return false;
    }
    // The cooldown is checked before the battle is asked, since asking may release the skill.
    // IsDestroyed comes after the wait, during which the view may have gone.
    if (item->IsInCD() || !co_await Battle().ReleaseSkillAsync(skillId) || IsDestroyed())
        co_return false;

    item->PlaySkillCD(skillId);
    for (const auto& other : m_skillItem)
    {
        // Amounts to every filled slot without a cooldown of its own: one in its common rest
        // begins that rest anew, while a skill's own cooldown runs on undisturbed.
        if (other->GetSkillId() > 0 && (other->IsInOnlyCommonCD() || !other->IsInCD()))
            other->SetInCommonCD();
    }
    co_return true;
}

void DorvoMainView::Update()
{
    if (m_canNextAuto && IsAutomatic())
        FixedUpdateReleaseSkillAsync().Forget();
}

// Releases one skill at most per pass: the first slot that succeeds ends it, so earlier slots take
// precedence.
Task<> DorvoMainView::FixedUpdateReleaseSkillAsync()
{
    // Cleared before the first wait, because Update keeps running meanwhile and would start a
    // second pass.
    m_canNextAuto = false;
    for (const auto& item : m_skillItem)
    {
        // Empty slots must be skipped here: ReleaseSkillAsync would switch to the hero tab for
        // them.
        if (!item || item->GetSkillId() <= 0 || item->IsInCD())
            continue;
        try
        {
            if (co_await ReleaseSkillAsync(item->GetSkillId(), item))
                break;
        }
        catch (const std::exception& failure)
        {
            // It sits the next passes out, so that the other slots get their turn.
            Log::Exception(failure);
            if (item)
                item->SetInCommonCD();
        }
    }
    // Reached after a caught failure too; if the flag stayed false, automatic release would stop
    // altogether.
    m_canNextAuto = true;
}

}

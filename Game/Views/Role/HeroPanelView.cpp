/*
 * Supplies the common part of the hero screens: a binding with the hero's portrait, skill and
 * stats, and the tip of a tapped stat line. Derived views choose the hero through ShownHero and do
 * the filling in Fill, which runs with animation on opening and without it whenever game data
 * changes. The flag m_showProp carries the tip's state between taps, refills and touches.
 */
#include "Game/Views/Role/HeroPanelView.h"

#include "Engine/Input/Input.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/RoleInfo.h"
#include "Game/Data/Items/SkillInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/Grades.h"
#include "Game/Utility/ItemCells.h"
#include "Game/Views/Role/StatTexts.h"

namespace Game::inline Views
{

void HeroPanelView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewSkillGridPropShowBtnClicked);
}

void HeroPanelView::OnViewOpenAnimationBegin()
{
    SubscribeView(GameDataEvents::GAME_DATA_CHANGED, {this, &HeroPanelView::OnGameDataChanged});
    Fill(true);
}

void HeroPanelView::OnViewOpenAnimationEnd()
{
    Events().Broadcast(GameDataEvents::VIEW_FINISHED_FOR_GUIDE, this);
}

void HeroPanelView::OnViewClosed()
{
    UIView::OnViewClosed();
    // Otherwise the next opening would start with the tip showing.
    m_showProp = false;
}

Binding HeroPanelView::HeroPanel() const
{
    const HeroConfig& hero = ShownHero();
    const SkillConfig& skill = *Tables().GetSkill(hero.SkillId);
    const int level = Player().RoleInfo->GetHeroLevelById(hero.Id);
    // The skill opens on reaching its level: with SkillUnlockLv at 10, a hero at 9 is locked and
    // one at 10 is not.
    const bool skillLocked = level < hero.SkillUnlockLv;
    const auto [top, bottom] = CommonUtils::GetHeroGradeGradientColor(hero.Grade);
    return Bind()
        .Text("_NameTxt", hero.Name)
        .Add("_QualityTxt",
             UIBindableTextData().SetText(CommonUtils::GetHeroGradeString(hero.Grade)).SetGradiantColor(top, bottom))
        .Text("_LevelTxt", "LV." + ToText(level))
        .Image("_HeadImg", hero.Icon)
        .Control("SingleSkillGrid")
        .Item(CommonUtils::GetSkillViewData(skill.Id))
        .Text("_SelfHaveSkillNameTxt", skill.Name)
        .Text("_SelfHaveSkillDesTxt", Format(skill.Desc, Player().SkillInfo->GetSkillPropAddRate(skill.Id) * 100))
        .Show("_LockImg", skillLocked)
        .Text("_UnlockLevelTxt", skillLocked ? "Lv." + ToText(hero.SkillUnlockLv) + Word("Unlock") : "")
        .Add("SkillGrid", CommonUtils::GetHeroPropsViewData(hero.Id, false))
        .Show("_PropGameObj", m_showProp);
}

void HeroPanelView::OnViewSkillGridPropShowBtnClicked(int index)
{
    // Set as well as shown, since HeroPanel() reads the flag and a refill would otherwise hide an
    // open tip.
    m_showProp = true;
    RefreshView(Bind().Show("_PropGameObj").Text("_DesTxt", HeroStatText(ShownHero().Id, index)));
}

void HeroPanelView::Update()
{
    // The order of the two tests matters: the flag is cleared only on a press. Tested the other
    // way round, it would be cleared on the first frame after the tap. A press with no tip open
    // refreshes nothing.
    if (Input::Get().WasPressed() && std::exchange(m_showProp, false))
        RefreshView(Bind().Show("_PropGameObj", false));
}

}

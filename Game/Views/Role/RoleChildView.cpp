/*
 * Shows the hero in use with a panel that switches to a list of the player's stats, and opens the
 * roster once its gate is unlocked. ShownHero fixes the hero to the player's current role, and
 * Fill redraws both sides of the panel from that and m_showAllProp.
 */
#include "Game/Views/Role/RoleChildView.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/HeroInfo.h"
#include "Game/Data/Hero/RoleInfo.h"
#include "Game/Utility/Unlocks.h"
#include "Game/Views/Role/RoleChangeView.h"
#include "Game/Views/Role/StatTexts.h"

namespace Game::inline Views
{
namespace
{

// Walks the enum from 1 up to and including ResearchSpeed, so a stat placed after that value would
// not be listed. A stat also needs a config row, a positive Display and a value above zero.
std::vector<PropType> ListedStats()
{
    std::vector<PropType> stats;
    for (int id = 1; id <= static_cast<int>(PropType::ResearchSpeed); ++id)
    {
        const auto type = static_cast<PropType>(id);
        if (const auto prop = Tables().GetProp(type);
            prop && prop->Display > 0 && Player().HeroInfo->GetPropByType(type) > 0)
            stats.push_back(type);
    }
    return stats;
}

Binding StatRow(PropType type)
{
    // Dereferenced without a test, which holds because ListedStats has dropped the types that have
    // no config row.
    const PropConfig& prop = *Tables().GetProp(type);
    return Bind().Image("_IconImg", prop.Icon).Text("_NameTxt", prop.Name).Text("_ValueTxt", ListedStatValueText(type));
}

}

DORVO_COMPONENT(RoleChildView);

void RoleChildView::RegisterHandlers(HandlerTable& handlers)
{
    HeroPanelView::RegisterHandlers(handlers);
    DORVO_HANDLER(handlers, OnViewChangeRoleBtnClicked);
    DORVO_HANDLER(handlers, OnViewShowPropBtnClicked);
}

void RoleChildView::OnViewClosed()
{
    HeroPanelView::OnViewClosed();
    // The next opening shows the hero's side first.
    m_showAllProp = false;
}

const HeroConfig& RoleChildView::ShownHero() const
{
    return *Tables().GetHero(Player().RoleInfo->RoleId);
}

void RoleChildView::Fill(bool animation)
{
    const bool rosterOpen = CommonUtils::GetLevelUnlockValue(RosterGate);
    // The red dot needs an open gate as well, so a closed roster does not call for attention.
    RefreshView(HeroPanel()
                    .Slider("_Slider", 0)
                    .Text("_SliderTxt", "0/\uFFFD\uFFFD")
                    .Show("_ChangeRedGameObj", rosterOpen && Player().RoleInfo->RoleViewRed())
                    .Button("ChangeRoleBtn")
                    .Gray(!rosterOpen)
                    .Button("ShowPropBtn", Word(m_showAllProp ? "Role_HideStats" : "Role_ShowStats"))
                    .Show("_ShowGameObj", !m_showAllProp)
                    .Show("_ShowPropGameObj", m_showAllProp)
                    .List("PropVScrollRect", ListedStats(), StatRow)
                    .Animated(animation)
                    .InPlace(!animation));
}

void RoleChildView::OnViewChangeRoleBtnClicked()
{
    if (CommonUtils::GetLevelUnlockValue(RosterGate, true))
        Screens().OpenView<RoleChangeView>();
}

void RoleChildView::OnViewShowPropBtnClicked()
{
    m_showAllProp = !m_showAllProp;
    // The flag is flipped first, as Fill reads it for the button's word and for both panels.
    Fill(true);
}

}

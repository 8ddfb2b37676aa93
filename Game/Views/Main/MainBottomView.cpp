/*
 * Switches between the six tabs and keeps their locks, red dots and the battle's time scale up to
 * date. A touch or a MAIN_BOTTOM_CHANGE request for another tab ends in
 * OnViewTglGroupToggleEnabled, which closes the old tab's screen, changes m_type and opens the new
 * one. Data changes are counted and drawn once in LateUpdate. RequestTab lets other code ask for a
 * tab through the event bus without holding this view.
 */
#include "Game/Views/Main/MainBottomView.h"

#include "Engine/Core/Clock.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/RoleInfo.h"
#include "Game/Data/Institute/InstituteInfo.h"
#include "Game/Data/Items/GearInfo.h"
#include "Game/Data/Items/PartnerInfo.h"
#include "Game/Data/Items/SkillInfo.h"
#include "Game/Data/Mine/MineInfo.h"
#include "Game/Data/Offers/CardInfo.h"
#include "Game/Data/Progress/GuideInfo.h"
#include "Game/Data/Shops/ShopInfo.h"
#include "Game/Data/Talents/TalentInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/Unlocks.h"
#include "Game/Views/Role/RoleView.h"

#include <array>

namespace Game::inline Views
{
namespace
{

struct Tab
{
    const char* View;
    int Gate;
    bool (*HasRedDot)(GameDataManager& player);
};

bool HasBetter(const GearInfo& gear, GearType type)
{
    return gear.RedFlagPage(type) || gear.WearDiffMax(type);
}

// The order must follow MainTab, since IndexOf finds a tab's row by its value: Partner is 3 and so
// row 2.
constexpr std::array<Tab, 6> Tabs{{
    {"RoleView", 7,
     [](auto& p) { return p.RoleInfo->RoleViewRed() || p.TalentInfo->RedPoint() || p.SkillInfo->RedPoint(); }},
    {"GearView", 15,
     [](auto& p) { return HasBetter(*p.GearInfo, GearType::Weapon) || HasBetter(*p.GearInfo, GearType::Guard); }},
    {"PartnerView", 10, [](auto& p) { return p.PartnerInfo->RedPoint(); }},
    {"DungeonView", 24, [](auto&) { return false; }},
    {"GameplayView", 29, [](auto& p) { return p.MineInfo->RedPoint() || p.InstituteInfo->RedPoint(); }},
    {"ShopView", 33, [](auto& p) { return p.ShopInfo->DayWeekRed() || p.ShopInfo->RedPoint(); }},
}};

int IndexOf(MainTab tab)
{
    return static_cast<int>(tab) - 1;
}

}

DORVO_COMPONENT(MainBottomView);

void MainBottomView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewTglGroupToggleEnabled);
}

void MainBottomView::OnViewInitialized()
{
    OpenChildView();
    InitView();
}

void MainBottomView::OnViewOpenAnimationBegin()
{
    SubscribeView(GameDataEvents::GAME_DATA_CHANGED, {this, &MainBottomView::OnGameDataChanged});
    SubscribeView(GameDataEvents::BUY_CARD, {this, &MainBottomView::SetBattleTimeScale});
    SubscribeView(GameDataEvents::DAY_SPAN, {this, &MainBottomView::SetBattleTimeScale});
    SubscribeView(GameDataEvents::MAIN_BOTTOM_CHANGE, {this, &MainBottomView::OnTabRequested});
    SetBattleTimeScale();
}

void MainBottomView::OnViewOpenAnimationEnd()
{
    // Started before the broadcast, because GuideView ignores a finished view unless a tutorial is
    // under way.
    Player().GuideInfo->StratGuide();
    Events().Broadcast(GameDataEvents::VIEW_FINISHED_FOR_GUIDE, this);
}

// After the frame's last change, so that no dot is left behind.
void MainBottomView::LateUpdate()
{
    if (std::exchange(m_refreshCount, 0) > 0)
        InitView();
}

void MainBottomView::InitView()
{
    std::vector<bool> locks;
    std::vector<bool> redDots;
    for (const Tab& tab : Tabs)
    {
        locks.push_back(!CommonUtils::GetLevelUnlockValue(tab.Gate));
        // The lock is tested first, so a locked tab shows no dot and its data is not asked.
        redDots.push_back(!locks.back() && tab.HasRedDot(Player()));
    }
    RefreshView(Bind().Toggles("TglGroup", IndexOf(m_type)).WaitForViews().RedDots(redDots).Locks(locks));
}

void MainBottomView::OnViewTglGroupToggleEnabled(int toggleIndex)
{
    if (!CommonUtils::GetLevelUnlockValue(Tabs.at(toggleIndex).Gate, true))
        return;

    // Touching the open tab goes home.
    const MainTab next = toggleIndex == IndexOf(m_type) ? MainTab::Hero : static_cast<MainTab>(toggleIndex + 1);
    // Holds when the hero tab is touched while it is open. Touching the open partner tab, index 2,
    // gives Hero instead and goes on.
    if (next == m_type)
        return;
    // The order matters: CloseChildView and OpenChildView both read m_type, so one runs before the
    // change and the other after it. The page is cleared once OpenChildView has used it, so that a
    // later touch opens the hero tab without one.
    CloseChildView();
    m_type = next;
    InitView();
    OpenChildView();
    m_childIndex = NoPage;
    SetBattleTimeScale();
}

void MainBottomView::OnTabRequested(const std::vector<int>& request)
{
    if (Screens().HaveProcessingView() && !Player().GuideInfo->IsGuiding())
        return;
    // A request is {tab} or {tab, page}, with page 1 by default: on the gear tab, {1, 3} opens
    // RoleView with page 3.
    const int page = request.size() < 2 ? 1 : request[1];
    // The open tab must be caught here, as OnViewTglGroupToggleEnabled would take the request for
    // a second touch and go home.
    if (request.at(0) == static_cast<int>(m_type))
    {
        Events().Broadcast(GameDataEvents::MAIN_BOTTOM_CUR_CHANGE, page);
        return;
    }
    m_childIndex = page;
    OnViewTglGroupToggleEnabled(request[0] - 1);
}

void MainBottomView::OpenChildView()
{
    if (m_type == MainTab::Hero)
        return Screens().OpenView<RoleView>(RoleViewData(m_childIndex));
    Screens().OpenViewByName(Tabs.at(IndexOf(m_type)).View);
}

void MainBottomView::CloseChildView()
{
    Screens().CloseView(Screens().GetOpenedViewByName(Tabs.at(IndexOf(m_type)).View));
}

double MainBottomView::GetTimeScale() const
{
    return m_type == MainTab::Gameplay || m_type == MainTab::Shop ? 1 : Player().CardInfo->GetBattleTimeScale();
}

void MainBottomView::SetBattleTimeScale()
{
    // Time stands still while the back end is out of reach, and the upload that gets through starts it again.
    if (Clock::Get().TimeScale() > 0)
        Clock::Get().SetTimeScale(GetTimeScale());
}

void RequestTab(MainTab tab)
{
    Events().Broadcast(GameDataEvents::MAIN_BOTTOM_CHANGE, std::vector{static_cast<int>(tab)});
}

void RequestTab(MainTab tab, int page)
{
    Events().Broadcast(GameDataEvents::MAIN_BOTTOM_CHANGE, std::vector{static_cast<int>(tab), page});
}

}

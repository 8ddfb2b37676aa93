/*
 * Runs the frame of the tab: the subscriptions, the toggles with their red dots and locks, and the
 * choice of page. The page is kept in m_gearType, by which FillPage calls the filler for relics or
 * for gear. Opening the tab or choosing a page fills it with animation, while a data change
 * refills toggles and page without.
 */
#include "Game/Views/Gear/GearView.h"

#include "Game/Data/GameDataManager.h"
#include "Game/Data/Items/GearInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/Unlocks.h"

#include <array>

namespace Game::inline Views
{
namespace
{

/// The gate of each page. The last two pages have no content: choosing one keeps the page that is shown.
constexpr std::array UnlockList{15, 15, 32, 60, 61};

}

DORVO_COMPONENT(GearView);

void GearView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewTglGroupToggleEnabled);
    DORVO_HANDLER(handlers, OnViewGearVScrollRectGearSlotBtnClicked);
    DORVO_HANDLER(handlers, OnViewQuickUpBtnClicked);
    DORVO_HANDLER(handlers, OnViewRelicVScrollRectChangeBtnClicked);
    DORVO_HANDLER(handlers, OnViewUnLockRelicBtnClicked);
}

void GearView::OnViewOpenAnimationBegin()
{
    // These two come from the arrow buttons of the details view, which leaves the stepping to this
    // one.
    SubscribeView(GameDataEvents::SHOW_GEAR_LAST, {this, &GearView::ShowGearLast});
    SubscribeView(GameDataEvents::SHOW_GEAR_NEXT, {this, &GearView::ShowGearNext});
    SubscribeView(GameDataEvents::GAME_DATA_CHANGED, {this, &GearView::OnGameDataChanged});
    SubscribeView(GameDataEvents::GEAR_UP, {this, &GearView::OnGearUp});
    FillToggles();
    FillPage(true);
}

void GearView::OnViewOpenAnimationEnd()
{
    Events().Broadcast(GameDataEvents::VIEW_FINISHED_FOR_GUIDE, this);
}

void GearView::OnViewClosed()
{
    UIView::OnViewClosed();
    // If the same view is opened again, it starts with the weapons and the first row.
    m_gearType = GearType::Weapon;
    m_clickGearIndex = 0;
}

void GearView::OnViewTglGroupToggleEnabled(int toggleIndex)
{
    // Toggles count from 0 and pages from 1, so toggle 2 is page 3, the relics. FillToggles takes
    // the 1 off again.
    const auto page = static_cast<GearType>(toggleIndex + 1);
    if (page == m_gearType || !CommonUtils::GetLevelUnlockValue(UnlockList.at(toggleIndex), true))
        return;
    m_gearType = page;
    FillPage(true);
}

void GearView::OnGameDataChanged()
{
    FillToggles();
    FillPage(false);
}

void GearView::FillToggles()
{
    const GearInfo& gear = *Player().GearInfo;
    std::vector<bool> redDots;
    std::vector<bool> locks;
    for (const int gate : UnlockList)
    {
        // One lock is added on each turn, so the number of locks so far gives the page: none yet
        // means page 1. It has to be worked out before the push below.
        const auto page = static_cast<GearType>(locks.size() + 1);
        redDots.push_back(gear.RedFlagPage(page) || gear.WearDiffMax(page));
        // Only pages from the relics on are drawn with a lock, though a tap tests the gate of
        // whichever toggle it hits.
        locks.push_back(page >= GearType::Relic && !CommonUtils::GetLevelUnlockValue(gate));
    }
    RefreshView(Bind().Toggles("TglGroup", static_cast<int>(m_gearType) - 1).RedDots(redDots).Locks(locks));
}

void GearView::FillPage(bool animated)
{
    // Returning before the panels are switched is what leaves the earlier page in sight.
    if (m_gearType > GearType::Relic)
        return;
    const bool showsRelics = m_gearType == GearType::Relic;
    RefreshView(Bind().Show("_GearGameObj", !showsRelics).Show("_RelicGameObj", showsRelics));
    if (showsRelics)
        FillRelicPage(animated);
    else
        FillGearPage(animated);
}

}

/*
 * Runs the shop's tabs, and redraws the current page when data, the day or the player's choice
 * changes. m_curTgl decides what is drawn: InitView binds the tabs with their locks and red dots,
 * and RefreshViewData fills the chosen page and empties the others. Two tickers run while the
 * screen is open, one for the deal countdowns and one for the summon ads. OnViewClosed stops both.
 */
#include "Game/Views/Shop/ShopView.h"

#include "Framework/Runtime/SystemInfoManager.h"
#include "Framework/Runtime/TimeManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Shops/ShopInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/BigNumbers.h"
#include "Game/Utility/Unlocks.h"

namespace Game::inline Views
{
namespace
{

struct PageLook
{
    int Gate;
    const char* Background;
};

// Indexed by Page, which is also the tab's index, so the order must follow that enum.
constexpr std::array<PageLook, 4> Pages{{{34, "ui_bg_35a"}, {38, "ui_bg_35b"}, {37, "ui_bg_35c"}, {39, "ui_bg_35d"}}};

constexpr const char* ResetTicker = "ShopViewTicker";
constexpr const char* SummonTicker = "ShopViewSummonTicker";
constexpr int TickMilliseconds = 100;

}

DORVO_COMPONENT(ShopView);

void ShopView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewTglGroupToggleEnabled);
    DORVO_HANDLER(handlers, OnViewSummonGridSummonBtnClicked);
    DORVO_HANDLER(handlers, OnViewSummonGridMostSummonBtnClicked);
    DORVO_HANDLER(handlers, OnViewSummonGridADSummonBtnClicked);
    DORVO_HANDLER(handlers, OnViewSummonGridTipBtnClicked);
    // One handler serves all four lists, because a tap carries the offer's pay id and Buy needs
    // nothing else.
    for (const char* list : {"PackageVScrollRect", "GemVScrollRect", "DayItemGrid", "WeekItemGrid"})
        handlers.Add(Format("OnView{0}BuyBtnGoClicked", list), &ShopView::Buy);
    handlers.Add("OnViewPackageVScrollRectBgBuyBtnGoClicked", &ShopView::Buy);
    RegisterPackageTips(handlers, "PackageVScrollRect");
}

void ShopView::OnViewInitialized()
{
    m_goldAnim = Child<ColliderAnimation>("Info/GoldBtn");
    m_gemAnim = Child<ColliderAnimation>("Info/DiamondBtn");
}

void ShopView::OnViewOpenAnimationBegin()
{
    using namespace GameDataEvents;
    // A resource change can alter which summons are affordable, and a new day the deals and ads,
    // so all four events lead to the same full refresh.
    for (const std::string_view event : {GAME_RESOURCE_CHANGED, SHOP_DATA_CHANGED, DAY_SPAN, SIX_COLICK_SPAN})
        SubscribeView(event, {this, &ShopView::OnChanged});

    // Each opening starts on the summon page. This must come before the calls below, which read
    // m_curTgl.
    m_curTgl = Page::Summon;
    InitView();
    RefreshViewData(true);
    RefreshResources();
    Timers().AddFixedTimeTicker(ResetTicker, 0, {this, &ShopView::RefreshTimeText}, {}, TickMilliseconds);
    Timers().AddFixedTimeTicker(SummonTicker, 0, {this, &ShopView::RefreshAdTime}, {}, TickMilliseconds);
}

void ShopView::OnViewOpenAnimationEnd()
{
    // Sent at the end of the animation, when the page has been filled and has come to rest.
    Events().Broadcast(GameDataEvents::VIEW_FINISHED_FOR_GUIDE, this);
}

void ShopView::OnViewClosed()
{
    UIView::OnViewClosed();
    // The tickers call into this view, so they are stopped by the names they were added under.
    Timers().StopTimer(ResetTicker);
    Timers().StopTimer(SummonTicker);
}

void ShopView::OnViewTglGroupToggleEnabled(int toggleIndex)
{
    const auto page = static_cast<Page>(toggleIndex);
    // A tap on the open tab changes nothing, and a locked page leaves m_curTgl as it was. The page
    // test comes first, so the lock is not asked about for the current tab.
    if (page == m_curTgl || !CommonUtils::GetLevelUnlockValue(Pages.at(toggleIndex).Gate, true))
        return;
    m_curTgl = page;
    InitView(); // The page may have opened since its tab was drawn locked.
    RefreshViewData(true);
}

void ShopView::OnChanged()
{
    RefreshViewData(false);
    // The tabs are drawn again as well, since the same change may open a lock or alter a red dot.
    InitView();
    RefreshResources();
}

void ShopView::InitView()
{
    std::vector<bool> locks;
    for (const PageLook& page : Pages)
        locks.push_back(!CommonUtils::GetLevelUnlockValue(page.Gate));
    // Where charging is not shown, only the summon tab remains.
    const bool sells = SystemInfoManager::Instance()->ShowCharge();
    RefreshView(Bind()
                    .Toggles("TglGroup", static_cast<int>(m_curTgl))
                    .RedDots({Player().ShopInfo->RedPoint(), false, false, Player().ShopInfo->DayWeekRed()})
                    .Locks(locks)
                    .ShownToggles({true, sells, sells, sells}));
}

void ShopView::RefreshResources()
{
    RefreshView(Bind()
                    .Button("GoldBtn", CommonUtils::DoubleToString(Player().GetRes(ResourceType::Gold)))
                    .Button("DiamondBtn", CommonUtils::DoubleToString(Player().GetRes(ResourceType::Gem))));
}

void ShopView::RefreshViewData(bool animation)
{
    // Pages that are not open get an empty list, so no cells are built for them and their old rows
    // are cleared.
    const auto offers = [this](Page page, ShopType type) { return page == m_curTgl ? OffersOf(type) : Offers(); };
    const bool isSummon = m_curTgl == Page::Summon;

    Binding page;
    page.Image("_ShopBgImg", Pages.at(static_cast<size_t>(m_curTgl)).Background);
    page.Show("_SummonGameObj", isSummon).Show("_DayWeekGameObj", m_curTgl == Page::DayWeek);
    // The animation flag is true for an opening or a change of page, and false for events and the
    // ticker, which would otherwise restart the animation ten times a second.
    page.Grid("SummonGrid", isSummon ? ShopInfo::LineCount : 0, SummonCell).Animated(animation);
    page.List("PackageVScrollRect", ShopSort(offers(Page::Packages, ShopType::LifeLong)), PackageCell)
        .Animated(animation)
        .InPlace(!animation)
        .Shown(m_curTgl == Page::Packages);
    page.List("GemVScrollRect", ShopSort(offers(Page::Gems, ShopType::Gem)), GemCell)
        .Animated(animation)
        .InPlace(!animation)
        .Shown(m_curTgl == Page::Gems);
    page.Grid("DayItemGrid", ShopSort(offers(Page::DayWeek, ShopType::Day)), DealCell).Animated(animation);
    // The weekly deals are not sorted, so they keep the table's order even when sold out, unlike
    // the daily ones.
    page.Grid("WeekItemGrid", offers(Page::DayWeek, ShopType::Week), DealCell).Animated(animation);
    RefreshView(page);

    // Filled at once, so that a newly opened deals page does not wait for the next tick.
    RefreshTimeText();
    if (isSummon)
        ScrollForGuide();
}

}

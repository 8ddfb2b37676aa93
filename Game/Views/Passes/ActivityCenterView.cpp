/*
 * Drives a window with five pages, three for funds and two for cards, and starts their purchases.
 * One table ties each page to its control names, its shop row and its unlock gate, while m_curPage
 * tells the refresh methods which page is shown. Opening chooses a page, starts a ticker and fills
 * everything; a page button changes m_curPage, then refreshes the pages and resets the two scroll
 * positions. A purchase runs as a coroutine and redraws the pages only after a successful payment
 * and while the view still exists.
 */
#include "Game/Views/Passes/ActivityCenterView.h"

#include "Framework/Runtime/TimeManager.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Offers/CardInfo.h"
#include "Game/Data/Offers/FundsInfo.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/BigNumbers.h"
#include "Game/Utility/UnitTexts.h"
#include "Game/Utility/Unlocks.h"
#include "Game/Views/Common/MsgPopView.h"

#include <algorithm>

namespace Game::inline Views
{
namespace
{

using enum ActivityCenterPage;

constexpr const char* Ticker = "ActivityCenterViewTicker";
constexpr int PageBtnPitch = 160;
constexpr int PageBtnsInSight = 4;

struct PageRow
{
    ActivityCenterPage Page;
    const char* Name; ///< What the names of its button's controls begin with.
    // Finds the price in the shop table and is also what the payment is made with, so the two name
    // the same row.
    int PayId;
    // While GetLevelUnlockValue is false for this, the page's button is gray and a click on it
    // changes nothing.
    int Gate;
};

// The rows must follow the order of the enum, because RowOf finds them by position. The same order
// decides which page wins on opening when several have a red mark.
constexpr std::array<PageRow, 5> Pages{{{LevelFunds, "LevelFunds", 5004, 63},
                                        {MineFunds, "MineFunds", 5006, 65},
                                        {PartnerFunds, "PartnerFunds", 5005, 64},
                                        {MonthCard, "MonthCard", 5007, 66},
                                        {LifeCard, "LifeCard", 5008, 67}}};

const PageRow& RowOf(ActivityCenterPage page)
{
    // Page values start at 1 and indexes at 0, so PartnerFunds (3) reads index 2. A value of 0
    // would wrap to a huge index, which at() answers with an exception.
    return Pages.at(static_cast<size_t>(page) - 1);
}

}

DORVO_COMPONENT(ActivityCenterView);

void ActivityCenterView::RegisterHandlers(HandlerTable& handlers)
{
    // Each page button gets its own instance of one template, so the page is fixed at compile time
    // and the handler needs no argument.
    handlers.Add("OnViewLevelFundsBtnClicked", &ActivityCenterView::OnPageBtnClicked<LevelFunds>);
    handlers.Add("OnViewMineFundsBtnClicked", &ActivityCenterView::OnPageBtnClicked<MineFunds>);
    handlers.Add("OnViewPartnerFundsBtnClicked", &ActivityCenterView::OnPageBtnClicked<PartnerFunds>);
    handlers.Add("OnViewMonthCardBtnClicked", &ActivityCenterView::OnPageBtnClicked<MonthCard>);
    handlers.Add("OnViewLifeCardBtnClicked", &ActivityCenterView::OnPageBtnClicked<LifeCard>);
    DORVO_HANDLER(handlers, OnViewBuyBtnClicked);
    DORVO_HANDLER(handlers, OnViewBuy1BtnClicked);
    DORVO_HANDLER(handlers, OnViewBuy2BtnClicked);
    DORVO_HANDLER(handlers, OnViewGet1BtnClicked);
    DORVO_HANDLER(handlers, OnViewGet2BtnClicked);
    DORVO_HANDLER(handlers, OnViewPermitGridLeftRewardBtnGoClicked);
    DORVO_HANDLER(handlers, OnViewPermitGridRightGetRewardBtnGoClicked);
    DORVO_HANDLER(handlers, OnViewPermitGridRightRewardBtnGoClicked);
    DORVO_HANDLER(handlers, OnViewPermitGridRightTwoRewardBtnGoClicked);
}

void ActivityCenterView::OnViewOpenAnimationBegin()
{
    SubscribeView(GameDataEvents::DAY_SPAN, {this, &ActivityCenterView::RefreshPages});
    SubscribeView(GameDataEvents::GAME_RESOURCE_CHANGED, {this, &ActivityCenterView::OnResoucesChange});
    if (const auto data = DataAs<ActivityCenterViewData>())
        m_curPage = data->ToType;
    else
    {
        // The projection hands each row's page to HaveRed, and the search stops at the first hit.
        // With no red mark anywhere the first fund's page is opened.
        const auto* withRed = std::ranges::find_if(Pages, HaveRed, &PageRow::Page);
        m_curPage = withRed == Pages.end() ? LevelFunds : withRed->Page;
    }
    Timers().AddFixedTimeTicker(Ticker, 0, {this, &ActivityCenterView::RefreshTime}, {}, 100);
    RefreshPages();
    InitFundsContentPos();
    // The subscription reports only later changes, so the first amounts are filled in by a direct
    // call.
    OnResoucesChange();
    InitTitleGridPos();
}

void ActivityCenterView::OnViewClosed()
{
    // The ticker calls back into this view, so it is stopped by the name it was started under.
    Timers().StopTimer(Ticker);
    UIView::OnViewClosed();
    Events().Broadcast(GameDataEvents::REFRESH_MAIN_RED);
}

void ActivityCenterView::OnResoucesChange()
{
    RefreshView(Bind()
                    .Button("GoldBtn", CommonUtils::DoubleToString(Player().GetRes(ResourceType::Gold)))
                    .Button("DiamondBtn", CommonUtils::DoubleToString(Player().GetRes(ResourceType::Gem))));
}

std::optional<FundType> ActivityCenterView::FundOf(ActivityCenterPage page)
{
    switch (page)
    {
    case LevelFunds: return FundType::Level;
    case MineFunds: return FundType::Mine;
    case PartnerFunds: return FundType::Partner;
    default: return std::nullopt;
    }
}

bool ActivityCenterView::HaveRed(ActivityCenterPage page)
{
    // FundsHaveRed needs somewhere to write a slot; only its yes or no is used here.
    int slot = 0;
    if (const auto fund = FundOf(page))
        return Player().FundsInfo->FundsHaveRed(*fund, slot);
    return page == MonthCard ? Player().CardInfo->GetMonthCardRedPoint() : Player().CardInfo->GetLifeCardRedPoint();
}

std::string ActivityCenterView::PriceOf(ActivityCenterPage page)
{
    return CommonUtils::PriceText(Tables().GetShop(RowOf(page).PayId)->Price);
}

template <ActivityCenterPage Page>
void ActivityCenterView::OnPageBtnClicked()
{
    // The gate is tested first, so a locked page never reaches the exchange and m_curPage keeps
    // its value. The exchange stores the new page and returns the old one: going from MineFunds to
    // MonthCard yields MineFunds and refreshes, while a click on the current page yields that same
    // page and returns.
    if (!CommonUtils::GetLevelUnlockValue(RowOf(Page).Gate, true) || std::exchange(m_curPage, Page) == Page)
        return;
    RefreshPages();
    InitFundsContentPos();
    InitTitleGridPos();
}

void ActivityCenterView::RefreshPages()
{
    InitToggleBtn();
    InitFundsPanel();
    InitCardPanels();
}

void ActivityCenterView::InitToggleBtn()
{
    Binding buttons;
    for (const PageRow& row : Pages)
    {
        const std::string name = row.Name;
        const bool isLocked = !CommonUtils::GetLevelUnlockValue(row.Gate);
        // The life card's lock control has a longer suffix than the others: LifeCardBtnLockGameObj
        // beside LevelFundsLockGameObj.
        buttons.Show(name + (row.Page == LifeCard ? "BtnLockGameObj" : "LockGameObj"), isLocked)
            .Show(name + "SelectGameObj", row.Page == m_curPage)
            .Show(name + "RedGameObj", HaveRed(row.Page))
            .Control(name + "BtnImg")
            .Gray(isLocked);
    }
    RefreshView(buttons);
}

void ActivityCenterView::InitTitleGridPos()
{
    // Four buttons fit, so pages 1 to 4 give 0 and leave the row unmoved. Page 5 gives 1, which
    // shifts the row by -160 and brings the last button into sight.
    const int hidden = std::max(static_cast<int>(m_curPage) - PageBtnsInSight, 0);
    Child("TitleGrid").SetAnchoredPosition(Vec2(-hidden * PageBtnPitch, 0));
}

void ActivityCenterView::OnViewBuyBtnClicked()
{
    // On a card's page the fund is empty and the click does nothing; the cards have buy buttons of
    // their own that ignore m_curPage.
    if (const auto fund = FundOf(m_curPage); fund && !Player().FundsInfo->IsBought(*fund))
        BuyFundsAsync(m_curPage).Forget();
}

void ActivityCenterView::OnViewBuy1BtnClicked()
{
    if (!Player().CardInfo->MonthCard.IsHave)
        BuyFundsAsync(MonthCard).Forget();
}

void ActivityCenterView::OnViewBuy2BtnClicked()
{
    if (!Player().CardInfo->LifeCard.IsHave)
        BuyFundsAsync(LifeCard).Forget();
}

// The page is passed by value because m_curPage may change while the payment is pending. Funds and
// cards both come through here.
Task<> ActivityCenterView::BuyFundsAsync(ActivityCenterPage page)
{
    if (!co_await Player().ShopDataInfo->PayOnce(RowOf(page).PayId))
        co_return;
    // The toast is shown even if the view was closed during the payment; only the refresh depends
    // on the view.
    ShowToast(Word("PaySuccess"));
    if (!IsDestroyed())
        RefreshPages();
}

}

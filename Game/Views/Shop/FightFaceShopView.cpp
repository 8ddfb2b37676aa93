/*
 * Offers a single shop row, with a countdown while it is a discount, and switches to the
 * full-price row when the time is up. RefreshViewData does both the switch and the drawing; it
 * runs on opening, on a ticker and before a purchase. The pay id lives in the view's data, while
 * m_shownPayId remembers which row was drawn last. A shop event carrying the current pay id closes
 * the view.
 */
#include "Game/Views/Shop/FightFaceShopView.h"

#include "Engine/Core/Clock.h"
#include "Framework/Runtime/TimeManager.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/RewardTexts.h"
#include "Game/Utility/UnitTexts.h"

namespace Game::inline Views
{
namespace
{

// Starting and stopping the timer both go by this name, so they must use the same one.
constexpr const char* Ticker = "FightFaceViewTicker";
constexpr int TickMilliseconds = 1000;

/// The ViewType of each art.
constexpr int AdArt = 5;
constexpr int OtherArt = 3;

// A row counts as a discount when it is limited by time, has a positive limit and has a running
// activity time.
bool IsDiscount(const ShopConfig& row)
{
    return row.LimitCycle == ShopLimitCycleType::Time && row.LimitTime > 0 &&
           Player().ShopDataInfo->GetShopActivityTime(row.PayId) > 0;
}

double SecondsLeft(const ShopConfig& row)
{
    // Falls below zero once the end has passed, which RefreshViewData takes as the signal to
    // switch.
    return Player().ShopDataInfo->EndOf(row).SecondsSince(Now());
}

}

DORVO_COMPONENT(FightFaceShopView);

void FightFaceShopView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewBuyBtnClicked);
    DORVO_HANDLER(handlers, OnViewLimitBuyBtnClicked);
}

void FightFaceShopView::OnViewOpenAnimationBegin()
{
    SubscribeView(GameDataEvents::SHOP_DATA_CHANGED, {this, &FightFaceShopView::OnShopDataChanged});
    Player().ShopDataInfo->Poped(PayId());
    RefreshViewData();
    Timers().AddFixedTimeTicker(Ticker, 0, {this, &FightFaceShopView::RefreshViewData}, {}, TickMilliseconds);
}

void FightFaceShopView::OnViewClosed()
{
    UIView::OnViewClosed();
    // Without this the ticker would go on refreshing a closed view.
    Timers().StopTimer(Ticker);
}

void FightFaceShopView::OnViewBuyBtnClicked()
{
    // Between two ticks a discount may end, or another offer take this one's place. Nobody pays for what was not shown.
    const int tapped = m_shownPayId;
    RefreshViewData();
    // If row 1 was tapped and the refresh moved on to row 2, nothing is ordered. The new price is
    // now on screen, and the player has to tap again.
    if (tapped == m_shownPayId)
        Player().ShopDataInfo->Order(tapped);
}

void FightFaceShopView::OnShopDataChanged(const Payload& payload)
{
    // An event without a number, or with that of another row, leaves the view open.
    if (const int* bought = payload.Find<int>(); bought && *bought == PayId())
        Close();
}

void FightFaceShopView::RefreshViewData()
{
    // PayId() returns a reference into the view's data, so the switch lasts for later ticks and
    // for the purchase. At exactly zero seconds the discount still stands.
    if (const ShopConfig& offered = *Tables().GetShop(PayId()); IsDiscount(offered) && SecondsLeft(offered) < 0)
        PayId() = offered.PidIndex;
    m_shownPayId = PayId();

    const ShopConfig& row = *Tables().GetShop(PayId());
    // Just the first of the goods is shown, so the row must list at least one.
    const Reward item = CommonUtils::GetRewardByString(row.Goods).at(0);
    const ResIcon icon = Player().GetItemIcon(item.Id);
    const bool isDiscount = IsDiscount(row);
    // A LimitCnt of 0 means no limit, and such a row is not shown as sold out.
    const bool isSoldOut = row.LimitCnt > 0 && Player().ShopDataInfo->IsSoldOut(row.PayId);

    Binding offer;
    offer.Text("_NameTxt", row.Name).Text("_TitleTxt", row.Name).Text("_DesTxt", row.Desp);
    offer.Image("_Icon2Img", row.Icon);
    offer.Show("_AdGameObj", row.ViewType == AdArt).Show("_OtherGameObj", row.ViewType == OtherArt);
    offer.Image("_Bg1Img", icon.QualityIconName).Image("_Icon1Img", icon.IconName);
    offer.Text("_Count1Txt", "X" + ToText(item.Count));
    // The two buttons stand for the two kinds of offer, and exactly one of them is visible. Both
    // lead to the same purchase.
    offer.Button("BuyBtn", CommonUtils::PriceText(row.Price, " ")).Gray(isSoldOut).Shown(!isDiscount);
    offer.Button("LimitBuyBtn", CommonUtils::PriceText(row.Price)).Gray(isSoldOut).Shown(isDiscount);
    offer.Text("_TimeTxt", isDiscount ? Word("DiscountTime") + CommonUtils::TimeLeftText(SecondsLeft(row)) : "");
    // PidIndex is followed for discounts alone, where it names the full-price row whose price is
    // shown for comparison.
    if (isDiscount)
        offer.Text("_OPriceTxt", CommonUtils::PriceText(Tables().GetShop(row.PidIndex)->Price));
    RefreshView(offer);
}

}

/*
 * Keeps a screen of limited packages in step with the clock and the shop data. A ticker and the
 * SHOP_DATA_CHANGED event both end in RefreshViewData, which collects the offers anew, drops those
 * that are over and hands the rest to the one list made for their number. When none is left, the
 * screen closes itself.
 */
#include "Game/Views/Shop/LimitShopView.h"

#include "Engine/Core/Clock.h"
#include "Framework/Runtime/TimeManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/BigNumbers.h"
#include "Game/Utility/UnitTexts.h"

namespace Game::inline Views
{
namespace
{

constexpr std::array Lists{"OnePackageVScrollRect", "TwoPackageVScrollRect", "MorePackageVScrollRect"};
constexpr const char* Ticker = "LimitShopViewTicker";
constexpr int TickMilliseconds = 100;

bool IsOver(const ShopConfig* offer)
{
    const ShopDataInfo& shop = *Player().ShopDataInfo;
    return shop.GetShopActivityTime(offer->PayId) <= 0 || shop.IsSoldOut(offer->PayId) || shop.EndOf(*offer) < Now();
}

}

DORVO_COMPONENT(LimitShopView);

void LimitShopView::RegisterHandlers(HandlerTable& handlers)
{
    for (const char* list : Lists)
    {
        // The button names inside these keys are the ones PackageCell passes to PackageCard, so
        // both must change together.
        handlers.Add(Format("OnView{0}LimitBuyBtnGoClicked", list), &LimitShopView::Buy);
        handlers.Add(Format("OnView{0}BgLimitBuyBtnGoClicked", list), &LimitShopView::Buy);
        RegisterPackageTips(handlers, list);
    }
}

void LimitShopView::OnViewOpenAnimationBegin()
{
    SubscribeView(GameDataEvents::SHOP_DATA_CHANGED, {this, &LimitShopView::OnChanged});

    // It ticks until the screen has closed, so a Close that came during the opening is made again.
    Timers().AddFixedTimeTicker(Ticker, 0, {this, &LimitShopView::OnChanged}, {}, TickMilliseconds);
    RefreshViewData(true);
}

void LimitShopView::OnViewClosed()
{
    UIView::OnViewClosed();
    Timers().StopTimer(Ticker);
}

void LimitShopView::RefreshViewData(bool animation)
{
    Offers offers = ShopSort(OffersOf(ShopType::LimitPackage));
    std::erase_if(offers, IsOver);

    Binding lists;
    for (size_t i = 0; i < Lists.size(); ++i)
    {
        // The lists serve one, two, and three or more offers: 2 offers give min(2, 3) = 2 and pick
        // index 1, while 5 give 3 and pick index 2. With no offers the minimum is 0, so no list is
        // shown.
        const bool fits = i + 1 == std::min(offers.size(), Lists.size());
        lists.List(Lists[i], fits ? offers : Offers(), PackageCell).Animated(false).InPlace(!animation).Shown(fits);
    }
    RefreshView(lists);
    if (offers.empty())
        Close();
}

Binding LimitShopView::PackageCell(const ShopConfig* offer)
{
    // ExtraLoot1 is read as a plain number here, while ShopView::GemCell reads it as a reward
    // text.
    const std::string listPrice = CommonUtils::PriceText(CommonUtils::ConfigStringToDouble(offer->ExtraLoot1));
    const double secondsLeft = Player().ShopDataInfo->EndOf(*offer).SecondsSince(Now());
    return PackageCard(*offer, "LimitBuyBtn", "BgLimitBuyBtn", CommonUtils::PriceText(offer->Price))
        .Text("_LimitBuyOPriceTxt", listPrice)
        .Text("_BgLimitBuyOPriceTxt", listPrice)
        .Text("_PackageTimeTxt", CommonUtils::TimeLeftText(secondsLeft));
}

}

/*
 * Drives the shop's offer screens with taps and a settable clock, and checks what they show, when
 * they close and how many purchases or orders result. Tests that need a running offer write its
 * start time into the shop data before they open the screen. Run lets time pass while the screens
 * react, whereas SetNow makes the clock jump.
 */
#include "Desktop/Sandbox/Sandbox.h"
#include "Engine/Core/Clock.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Game/Purchase/PurchaseManager.h"
#include "Game/Views/Shop/FightFaceShopView.h"
#include "Game/Views/Shop/LimitShopView.h"
#include "Game/Views/Shop/ShopView.h"
#include "Tests/Game/Views/Items/GrowthScreenTest.h"

#include <atomic>

namespace Tests
{
namespace
{

constexpr int Discount = 6003;
constexpr int FullPrice = 6004;

class OfferScreensTest : public GrowthScreenTest
{
protected:
    /// Starts each of the rows so that it has so many seconds left.
    void Start(std::initializer_list<std::pair<int, double>> rows)
    {
        std::vector<std::string> records;
        for (const auto& [payId, left] : rows)
        {
            // LimitTime is in minutes. With a limit of 60 and 61.5 seconds left, the start lies
            // 3538.5 seconds back; a negative number of seconds left gives an offer that has
            // already ended.
            const DateTime began = Now().AddSeconds(left - Tables().GetShop(payId)->LimitTime * 60);
            records.push_back(Format(R"("{0}": {"ActivityTime": {1}})", payId, began.ToFileTime()));
        }
        Load(Shop, "{" + Join(records, ",") + "}");
    }

    FightFaceShopView& Offer(int payId)
    {
        Screens().OpenView<FightFaceShopView>(FightFaceShopViewData(payId));
        Settle();
        return *Screens().GetOpenedView<FightFaceShopView>();
    }

    ShopDataInfo& Shop = *Player().ShopDataInfo;
};

TEST_F(OfferScreensTest, ADiscountGivesWayToTheFullPriceWhenItRunsOut)
{
    Edit(Tables().GetShop(FullPrice)).Price = 499;
    Start({{Discount, 61.5}});
    auto& view = Offer(Discount);
    EXPECT_EQ(TextOf(view, "_TimeTxt"), "Discount ends in 00h 01m");
    EXPECT_EQ(TextOf(view, "_OPriceTxt"), "$4.99");
    EXPECT_FALSE(view.Child("BuyBtn").IsActive());

    Run(63);
    EXPECT_FALSE(view.Child("LimitBuyBtn").IsActive());
    EXPECT_EQ(TextOf(view, "BuyBtn/Caption"), "$ 4.99");

    Shop.CountPurchase(ShopDataInfo::AdFree, 1);
    Shop.ClearDayShop();
    Settle();
    EXPECT_TRUE(Screens().GetOpenedView<FightFaceShopView>());
    Shop.CountPurchase(FullPrice, 1);
    Settle();
    EXPECT_FALSE(Screens().GetOpenedView<FightFaceShopView>());
}

TEST_F(OfferScreensTest, APopUpSellsNothingThatHasEndedOrIsSoldOut)
{
    for (const int payId : {Discount, FullPrice})
        Edit(Tables().GetShop(payId)).Price = 0;
    Start({{Discount, 60}});
    auto& view = Offer(Discount);
    // The clock passes the 60 seconds with no Run before the click, so the tap goes to the button
    // of a discount that is over. It must not buy the full-price row instead.
    Clock::Get().SetNow(Now().AddSeconds(61));
    Click(view, "LimitBuyBtn");
    EXPECT_EQ(Shop.GetShopBuyCount(FullPrice), 0);

    view.GuideClick("BuyBtn");
    view.GuideClick("BuyBtn");
    EXPECT_EQ(Shop.GetShopBuyCount(FullPrice), 1);
}

TEST_F(OfferScreensTest, TapsDuringAPaymentOrderNothingMoreUntilItHasEnded)
{
    Desktop::Sandbox::Install(Desktop::Sandbox::Manner::No);
    Await(PurchaseManager::Instance()->Startup());
    Await(PurchaseManager::Instance()->FetchPurchaseItems());
    // The hook holds its own share of the counter, which therefore lives as long as the hook does.
    const auto orders = std::make_shared<std::atomic<int>>(0);
    BackEnd.SetFaultHook([orders](const Server::RequestInfo& request) {
        *orders += request.Path.ends_with("/v1/order/") ? 1 : 0;
        return Server::Fault::None;
    });

    for (const int attempt : {1, 2})
    {
        // Three orders in a row send one request. Run(2) lets that payment end, so the next round
        // sends one more and the total equals the attempt number.
        for (const int payId : {Discount, Discount, FullPrice})
            Shop.Order(payId);
        Run(2);
        EXPECT_EQ(*orders, attempt);
    }
}

TEST_F(OfferScreensTest, LimitedPackagesLeaveAsTheyEndAndTheLastClosesTheScreen)
{
    // The lower Priority comes first, so 8002 stands before 8001. 8003 ended a second ago, which
    // leaves two packages for the two-package layout.
    Edit(Tables().GetShop(8001)).Priority = 20;
    Edit(Tables().GetShop(8002)).Priority = 10;
    Start({{8001, 5}, {8002, 2}, {8003, -1}});
    auto& view = Open<LimitShopView>();
    EXPECT_TRUE(view.Child("TwoPackageVScrollRect").IsActive());
    EXPECT_EQ(TextOf(view, "TwoPackageVScrollRect/Content/_NameTxt"), Tables().GetShop(8002)->Name);

    // After 2.5 seconds 8002 is over but 8001, which had 5, is not; the next 3 seconds end that
    // one too.
    Run(2.5);
    EXPECT_FALSE(view.Child("TwoPackageVScrollRect").IsActive());
    EXPECT_EQ(TextOf(view, "OnePackageVScrollRect/Content/_NameTxt"), Tables().GetShop(8001)->Name);
    Run(3);
    EXPECT_FALSE(Screens().GetOpenedView<LimitShopView>());

    // With nothing to show, it wants to close before it has opened.
    Screens().OpenView<LimitShopView>();
    Run(1);
    EXPECT_FALSE(Screens().GetOpenedView<LimitShopView>());
}

TEST_F(OfferScreensTest, TheDealsCountDownToMidnightAndToMonday)
{
    SetGate(39, true);
    auto& view = Open<ShopView>();
    Click(view, "TglGroup,4");
    // 10 January 2027 is a Sunday, so at 23:00 the day and the week both have one hour left. Half
    // an hour into Monday the week's count has started over.
    const std::tuple<DateTime, const char*, const char*> cases[] = {
        {DateTime::Local(2027, 1, 10, 23), "01h 00m", "00d 01h 00m"},
        {DateTime::Local(2027, 1, 11, 0, 30), "23h 30m", "06d 23h 30m"},
    };
    for (const auto& [now, day, week] : cases)
    {
        Clock::Get().SetNow(now);
        Run(0.2);
        EXPECT_EQ(TextOf(view, "_DayTimeTxt"), day);
        EXPECT_EQ(TextOf(view, "_WeekTimeTxt"), week);
    }
}

}
}

/*
 * Covers buying rows of the shop, the cycles on which their limits start afresh, and the packages
 * on offer for a limited time. Free rows finish inside the call, while paid ones go through
 * sign-in, the purchase manager and a sandbox that answers for the buyer. Packages are asked for
 * by id or by a lost level, and the tests judge them by their saved start time or by the event.
 */
#include "Desktop/Sandbox/Sandbox.h"
#include "Framework/Runtime/SystemInfoManager.h"
#include "Game/Auth/AuthManager.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Game/Purchase/PurchaseManager.h"
#include "Tests/Game/Data/Economy/EconomyTest.h"

namespace Tests
{
namespace
{

using Desktop::Sandbox;

constexpr int FreeDaily = 2101;
constexpr int FreeWeekly = 3001;

class Shop : public EconomyTest
{
protected:
    static ShopDataInfo& Records() { return *Player().ShopDataInfo; }

    /// Whether asking for the package starts it.
    static bool Starts(int payId)
    {
        // A start shows only as a changed time, so the clock has to move between two requests for
        // one package; a restart at the same moment would look like a refusal. The level -1 means
        // that the id decides.
        const int64_t before = Records().GetShopActivityTime(payId);
        Records().LimitPackage(-1, payId);
        return Records().GetShopActivityTime(payId) != before;
    }
};

TEST_F(Shop, AFreeRowIsCountedAndThenGrantedInsideTheCall)
{
    WriteTable("level", R"({"1":{"obtain":"10"}})");
    ChangeTable("shop", R"({"2101":{"goods":"1,2,100;1,13,5;1,2,7","extraLoot2":"1,1,50"}})");
    Listen({GameDataEvents::SHOP_DATA_CHANGED, GameDataEvents::GAME_DATA_CHANGED});
    EXPECT_TRUE(Records().Buy(FreeDaily, 1).IsDone());
    // The count is saved before the goods are granted, so the row is already used up when the
    // first reward arrives.
    EXPECT_THAT(TakeEvents(), ElementsAre("ShopDataInfo", "ShopDataChanged", "AssetsInfo", "AssetsInfo"));
    // 157 is 100 + 7 from the goods plus 50 from extraLoot2, so a kind listed twice is paid twice.
    EXPECT_EQ(Gems(), 157);
    EXPECT_EQ(Player().GetRes(ResourceType::Gold), 3000);
    EXPECT_THAT(SavedText("ShopDataInfo"), HasSubstr(R"("2101":{"Id":2101,"Count":1,"Pop":0,"ActivityTime":0})"));
}

TEST_F(Shop, APaidRowArrivesOnlyWhenItIsPaidAndCountsForItsLinkedRow)
{
    ChangeTable("shop", R"({"6003":{"goods":"1,2,3000","pidindex":6004}})");
    Sandbox::Install(Sandbox::Manner::No);
    Await(AuthManager::Instance()->Startup());
    Await(PurchaseManager::Instance()->Startup());
    Await(Records().Buy(6003, 1)); // The list of purchase items is not there yet.
    Await(PurchaseManager::Instance()->FetchPurchaseItems());
    // Now the item is known, but the buyer declines. Neither this attempt nor the earlier one may
    // leave gems or a count behind.
    Await(Records().Buy(6003, 1));
    TakeErrors();
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Records().GetShopBuyCount(6003), 0);

    Sandbox::Get().Answers = Sandbox::Manner::Yes;
    Await(Records().Buy(6003, 1));
    // The order was closed by the purchase itself, so nothing is left over to be shipped a second
    // time.
    EXPECT_THAT(Await(PurchaseManager::Instance()->ShipUnfinishedOrders()), IsEmpty());
    EXPECT_EQ(Gems(), 3000);
    EXPECT_EQ(Records().GetShopBuyCount(6003), 1);
    EXPECT_EQ(Records().GetShopBuyCount(6004), 1);
}

TEST_F(Shop, LimitsStartAfreshByTheirCycles)
{
    const std::vector<int> rows = {FreeDaily, 8004, FreeWeekly, 8007, ShopDataInfo::AdFree};
    const auto counts = [&] {
        std::vector<int> bought;
        for (const int payId : rows)
            bought.push_back(Records().GetShopBuyCount(payId));
        return bought;
    };
    for (const int payId : rows)
        Records().CountPurchase(payId, 1);
    ReloadAt(January(4, 23, 59));
    EXPECT_THAT(counts(), ElementsAre(1, 1, 1, 1, 1));
    ReloadAt(January(10, 23));
    // By Sunday the 10th the two daily rows are open again, and the weekly one follows on Monday.
    // The counts of 8007 and AdFree outlast both resets.
    EXPECT_THAT(counts(), ElementsAre(0, 0, 1, 1, 1));
    RunOverMidnight(11);
    EXPECT_THAT(counts(), ElementsAre(0, 0, 0, 1, 1));
}

TEST_F(Shop, ALimitedPackageComesBackByItsCycle)
{
    constexpr int Never = 8001;
    constexpr int NextDay = 8004;
    constexpr int AtOnce = 8007;
    EXPECT_TRUE(Starts(AtOnce));
    SetNow(January(4, 11));
    EXPECT_FALSE(Starts(AtOnce));
    EXPECT_TRUE(Starts(Never) && Starts(NextDay));
    // The limit applies to packages running together, whatever their cycles, so 8005 is refused
    // without having been started before.
    EXPECT_FALSE(Starts(8005)) << "three are running";
    EXPECT_LT(Records().LimitPackageMinTime(), Records().LimitPackageMaxTime());
    // LimitTime is in minutes, and the package started last sets the latest end here.
    EXPECT_EQ(Records().LimitPackageMaxTime(), Now().AddSeconds(Tables().GetShop(Never)->LimitTime * 60));

    ReloadAt(January(4, 23));
    // With nothing running, the earliest end lies in the far future and the latest is the zero
    // date, so neither can pass for a real deadline.
    EXPECT_GT(Records().LimitPackageMinTime(), January(100'000));
    EXPECT_EQ(Records().LimitPackageMaxTime(), DateTime());
    EXPECT_FALSE(Starts(NextDay));
    EXPECT_TRUE(Starts(AtOnce));
    Records().CountPurchase(AtOnce, 1);
    EXPECT_EQ(Records().LimitPackageMaxTime(), DateTime()) << "it is sold out";

    ReloadAt(January(5, 2));
    EXPECT_TRUE(Starts(NextDay));
    // 8001 runs once only, and 8007, which could otherwise start again at once, is sold out.
    EXPECT_FALSE(Starts(Never) || Starts(AtOnce));
}

TEST_F(Shop, ALostLevelStartsThePackagesOfItsRangeExceptInReview)
{
    ChangeTable("shop", R"({"8001":{"unlockType":"5,9"},"8002":{"unlockType":"9"},"8003":{"unlockType":"8,9,10"}})");
    Listen({GameDataEvents::LIMIT_PACKAGE});
    // When a level is given, the id does not start its package. Level 4 lies below the range from
    // 5 to 9, and level 10 above it.
    Records().LimitPackage(4, 8004);
    Records().LimitPackage(10, 0);
    Device::Get().RunningOn = Platform::IPhone;
    SystemInfoManager::Instance()->SetAudit(true);
    Records().LimitPackage(9, 0);
    EXPECT_THAT(TakeEvents(), IsEmpty());

    SystemInfoManager::Instance()->SetAudit(false);
    Records().LimitPackage(9, 0);
    // Level 9 is the last of "5,9" and the whole of "9". The text with three numbers is no range
    // and starts nothing.
    EXPECT_THAT(TakeEvents(), SizeIs(2));
    EXPECT_EQ(Records().GetShopActivityTime(8003), 0);
}

TEST_F(Shop, NoOfferIsSpentBeforeTheMainScreenIsOpen)
{
    // Taken before the reload, so that a package started by the level or by loading would show up
    // as a difference.
    const JsonData untouched = Records().Serialize();
    ReachLevel(100);
    Reload();
    EXPECT_EQ(Records().Serialize(), untouched);
}

}
}

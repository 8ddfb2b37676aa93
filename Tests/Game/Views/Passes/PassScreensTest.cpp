/*
 * Buys the pass, funds and cards through their screens against a test back end, and checks that
 * each purchase is ordered once and each reward paid once. The fixture opens the gates, starts the
 * pass, signs in and starts the store; a hook on the back end counts the order requests in Orders.
 * The tests tap more often than needed, or at awkward moments, and then compare that count with
 * what the player holds.
 */
#include "Desktop/Sandbox/Sandbox.h"
#include "Engine/Core/Clock.h"
#include "Engine/UI/Controls/Slider.h"
#include "Game/Auth/AuthManager.h"
#include "Game/Data/Mine/MineInfo.h"
#include "Game/Data/Offers/CardInfo.h"
#include "Game/Data/Offers/FundsInfo.h"
#include "Game/Data/Offers/PassInfo.h"
#include "Game/Purchase/PurchaseManager.h"
#include "Game/Views/Passes/ActivityCenterView.h"
#include "Game/Views/Passes/PermitBuyView.h"
#include "Game/Views/Passes/PermitView.h"
#include "Game/Views/Rewards/BoxRewardView.h"
#include "Tests/Game/Views/Items/GrowthScreenTest.h"

#include <atomic>

namespace Tests
{
namespace
{

class PassScreensTest : public GrowthScreenTest
{
protected:
    // The order matters: the sandbox is installed before the purchase manager starts, and the
    // items are fetched after that.
    PassScreensTest()
    {
        for (const int gate : {46, 63, 64, 65, 66, 67})
            SetGate(gate, true);
        Pass.StartPass();
        Await(AuthManager::Instance()->Startup());
        Desktop::Sandbox::Install(Desktop::Sandbox::Manner::Yes);
        Await(PurchaseManager::Instance()->Startup());
        Await(PurchaseManager::Instance()->FetchPurchaseItems());
        // The hook holds its own share of the counter, so a request that arrives late still finds
        // it. It reports no fault, so requests are counted and otherwise left alone.
        BackEnd.SetFaultHook([orders = Orders](const Server::RequestInfo& request) {
            *orders += request.Path.ends_with("/v1/order/") ? 1 : 0;
            return Server::Fault::None;
        });
    }

    /// Gives the mine's fund a step every ten metres.
    void DigTo(int meter)
    {
        // The depth grows before it is stored, so the steps stand at 10, 20, 30 and so on.
        int depth = 0;
        for (const FundsRewardsConfig* step : Funds.GetFundsConfigs(FundType::Mine))
            Edit(Tables().GetFundsRewardsConfig(step->Id)).Level = depth += 10;
        Player().MineInfo->Meter = meter;
    }

    // These members are set before the constructor's body runs, which already uses Pass and
    // Orders.
    PassInfo& Pass = *Player().PassInfo;
    FundsInfo& Funds = *Player().FundsInfo;
    std::shared_ptr<std::atomic<int>> Orders = std::make_shared<std::atomic<int>>(0);
};

TEST_F(PassScreensTest, ThePassIsChargedOnceHoweverOftenItsButtonIsTapped)
{
    Click(Open<PermitView>(), "BuyBtn");
    PermitBuyView& popup = *Screens().GetOpenedView<PermitBuyView>();
    // The button is tapped again on each poll until the pop-up is gone. The loop ends on the poll
    // that finds it closed, so the reference is not used after that.
    RunUntil([&] {
        popup.GuideClick("BuyBtn");
        return !Screens().GetOpenedView<PermitBuyView>();
    });
    // Another second gives a surplus order time to show up in the count.
    Run(1);
    EXPECT_EQ(*Orders, 1);
    EXPECT_TRUE(Pass.IsBoughtPass());
    EXPECT_EQ(Player().GetRes(ResourceType::PassExp), 10 * ConstInt("PASS_Chest_Exp"));
}

TEST_F(PassScreensTest, EachFundAndCardIsChargedOnceAndDeliveredThoughThePlayerMovesOn)
{
    auto& view = Open<ActivityCenterView>();
    // Each purchase is tapped twice before the next page is opened. The level fund is looked at
    // but not bought, and the screen closes while orders may still be open.
    for (const char* button : {"MineFundsBtn", "BuyBtn", "BuyBtn", "MonthCardBtn", "Buy1Btn", "Buy1Btn", "LifeCardBtn",
                               "Buy2Btn", "Buy2Btn", "LevelFundsBtn", "CloseBtn"})
        view.GuideClick(button);
    RunUntil([&] {
        return Funds.IsBought(FundType::Mine) && Player().CardInfo->MonthCard.IsHave &&
               Player().CardInfo->LifeCard.IsHave;
    });
    Run(1);
    EXPECT_EQ(*Orders, 3);
    EXPECT_FALSE(Funds.IsBought(FundType::Level));
}

TEST_F(PassScreensTest, ACardThatIsNotHeldPaysNothing)
{
    auto& view = Open<ActivityCenterView>();
    // The handlers are called directly, so the check does not depend on whether the buttons can be
    // clicked.
    for (const char* handler : {"OnViewGet1BtnClicked", "OnViewGet2BtnClicked"})
        view.CallUIEvent(handler);
    EXPECT_EQ(Player().GetRes(ResourceType::Gem), 0);
}

TEST_F(PassScreensTest, ABonusChestIsNotCountedWhileTheLastOneStillShows)
{
    // Five chests' worth of experience beyond the top level leaves more than one bonus chest to
    // take, so the count of 1 below is not for want of chests.
    SetRes(ResourceType::PassExp, (ConstInt("PASS_MAX_Level") + 5) * ConstInt("PASS_Chest_Exp"));
    auto& view = Open<PermitView>();
    view.GuideClick("MoreBoxBtn");
    Click(view, "MoreBoxBtn");
    Click(view, "MoreBoxBtn");
    EXPECT_EQ(Pass.GotMoreCount(), 1);

    Click(*Screens().GetOpenedView<BoxRewardView>(), "SureBtn");
    Click(view, "MoreBoxBtn");
    EXPECT_EQ(Pass.GotMoreCount(), 2);
}

TEST_F(PassScreensTest, ThePassClosesWithItsSeasonAndIsNotSoldBetweenTwo)
{
    Edit(Tables().GetPassConfig(2)).Unlocktime = 2;
    double secondsLeft = 0;
    Pass.GetCurPassConfig(secondsLeft);
    // Three seconds before the season ends, so that the four seconds run below cross its end with
    // both screens open.
    Clock::Get().SetNow(Now().AddSeconds(secondsLeft - 3));
    Click(Open<PermitView>(), "BuyBtn");
    Run(4);
    EXPECT_FALSE(Screens().GetOpenedView<PermitView>());
    // The purchase pop-up has outlived the season, and its button must not place an order.
    Click(*Screens().GetOpenedView<PermitBuyView>(), "BuyBtn");

    // With no season to show, it wants to close before it has opened.
    Screens().OpenView<PermitView>();
    Run(1);
    EXPECT_THAT(Screens().OpenedViews(), IsEmpty());
    EXPECT_EQ(*Orders, 0);
}

TEST_F(PassScreensTest, AFundOpensNearWhatCanBeTakenAndPaysEachRewardOnce)
{
    // At 75 metres seven steps are reached and the eighth is half way, which is the 7.5 of 20 on
    // the slider.
    DigTo(75);
    for (int slot = 1; slot <= 5; ++slot)
        Funds.FundsGetRewards(FundType::Mine, slot, FundsInfo::Free);
    // Slots 1 to 5 are taken, so the sixth step, index 5, is the first with something left. At 60
    // metres it is reached.
    FundsRewardsConfig& step = Edit(Tables().GetFundsRewardsConfig(Funds.GetFundsConfigs(FundType::Mine).at(5)->Id));
    step.Reward1 = "1,2,1";
    step.Reward2 = "1,2,20";
    step.Reward3 = "1,2,300";

    auto& view = Open<ActivityCenterView>();
    EXPECT_TRUE(view.Child("MineFundsSelectGameObj").IsActive());
    EXPECT_FLOAT_EQ(view.Child<Slider>("FundsPanel/Slider").Value(), 7.5F / 20);
    // The list stands four rows of 160 down, which leaves one taken row in sight above the sixth.
    EXPECT_NEAR(view.Child("FundsPanel/Scroll View/Viewport/Content").AnchoredPosition().y, 4 * 160, 1);

    // Before delivery only the free reward of 1 is paid. After it the other two follow, 1 + 20 +
    // 300 = 321, and the third round adds nothing.
    for (const double gems : {1, 321, 321})
    {
        for (const char* button : {"LeftRewardBtn", "RightGetRewardBtn"})
            view.CallUIEvent(Format("OnViewPermitGrid{0}GoClicked", button), UIGridClickedData{5, view.Node(), 0});
        EXPECT_EQ(Player().GetRes(ResourceType::Gem), gems);
        Funds.Deliver(FundType::Mine);
    }
}

}
}

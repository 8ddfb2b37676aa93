/*
 * Plays the main screen in a whole running session: daily rollovers, blessings, speed-up, limited
 * offers, the splash and the recovery of paid orders. Many tests pit three clocks against each
 * other: game time, which the time scale stretches, real seconds, and the calendar, which `SetNow`
 * can move either way. Others launch again in the middle, to check what survives a restart. Tables
 * are written before the launch that should use them.
 */
#include "Engine/Render/Material.h"
#include "Engine/UI/Controls/Slider.h"
#include "Engine/UI/Graphics/Image.h"
#include "Game/Data/Blessings/BlessInfo.h"
#include "Game/Data/Hero/PropLevelInfo.h"
#include "Game/Data/Offers/CardInfo.h"
#include "Game/Data/Offers/FundsInfo.h"
#include "Game/Data/Offers/PassInfo.h"
#include "Game/Data/Progress/LevelInfo.h"
#include "Game/Data/Quests/MainLineInfo.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Game/GameManager.h"
#include "Game/Purchase/PurchaseManager.h"
#include "Game/Utility/LoadingTips.h"
#include "Game/Views/Idle/OfflineRewardView.h"
#include "Game/Views/Main/LoadingTipsView.h"
#include "Game/Views/Shop/LimitShopView.h"
#include "Tests/Game/Support/SessionTest.h"

namespace Tests
{
namespace
{

using namespace GameDataEvents;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using MainViewTest = SessionTest;

TEST_F(MainViewTest, TheGameManagerOutlivesTheOtherModulesWhenTheGameEnds)
{
    Launch();
    // Keeps the manager from before the shutdown, so that the last check would notice a new
    // instance put in its place.
    const Ref<GameManager> manager = GameManager::Instance().Get();
    Destroy(At("GameApplication").GetComponent<GameApplication>().Get());
    RunUntil([] { return UIManager::Destoryed(); });
    EXPECT_FALSE(GameManager::Destoryed());
    EXPECT_EQ(GameManager::Instance().Get(), manager.Get());
}

TEST_F(MainViewTest, EachBoundaryOfTheDayRollsOverOnceAndNeverEarly)
{
    for (const auto& [event, hour] : {std::pair{DAY_SPAN, 0}, std::pair{SIX_COLICK_SPAN, 6}})
    {
        const DateTime boundary = Now().AddDays(2).Date(hour);
        // A countdown in game time at scale 1.5 would use up 7.4 seconds in about 4.9 real ones
        // and fire some 2.5 seconds early.
        Launch(boundary.AddSeconds(-7.4));
        Listen({event});
        Clock::Get().SetTimeScale(1.5);
        Events().Broadcast(SHOP_DATA_CHANGED);
        // `TakeEvents` also empties the record, so the check after three more seconds sees only a
        // repeated event.
        RunUntil([&] { return !TakeEvents().empty(); });
        EXPECT_GE(Now(), boundary);
        EXPECT_LT(Now().SecondsSince(boundary), 0.1);
        Run(3);
        EXPECT_THAT(TakeEvents(), IsEmpty());

        // The machine sleeps through the next one, and then its clock is put back over it.
        Clock::Get().SetNow(boundary.AddDays(1).AddSeconds(600));
        Run(2);
        Clock::Get().SetNow(boundary.AddDays(1).AddSeconds(-1));
        Run(3);
        EXPECT_THAT(TakeEvents(), SizeIs(1));
    }
}

TEST_F(MainViewTest, ABlessingRunsOutAfterItsRealMinutes)
{
    WriteTable("const", R"({"BLESS_ATK_DURATION": {"strVal": "1"}})");
    Launch();
    Main().ExitLevelBattle();
    Clock::Get().SetTimeScale(1.5);
    Player().BlessInfo->BlessAddExp(BlessType::Atk);
    // 114 turns of half a second make 57 real seconds, short of the one minute set above; at scale
    // 1.5 they would be about 85 and the blessing over. The event in every turn must not restart
    // the count of a second, or it would never move on. Four more seconds reach 61.
    for (int kill = 0; kill < 114; ++kill)
    {
        Run(0.5);
        Events().Broadcast(GameDataEvents::MAINLINE_CHANGED);
    }
    EXPECT_GT(Player().BlessInfo->BlessAlreadyTimeByType(BlessType::Atk), 50);
    Run(4);
    EXPECT_EQ(Player().BlessInfo->BlessAlreadyTimeByType(BlessType::Atk), BlessInfo::NotRunning);
}

TEST_F(MainViewTest, WithNoQuestLeftTheButtonStaysHiddenAndDoesNothing)
{
    Launch();
    MainLineInfo& quests = *Player().MainLineInfo;
    // Finishes quests until no unlocked one is left. Listening starts only later, so the events of
    // this loop are not recorded.
    while (quests.GetMainLineUnLockIndex() > 0)
        quests.FinishMainLine(true);
    Step();
    Events().Broadcast(MAINLINE_CHANGED);
    EXPECT_FALSE(Shows("MainLineBtn"));

    Battle().OnBattleWinStep();
    EXPECT_FALSE(Shows("MainLineBtn"));
    Listen({MAINLINE_FINISHED});
    // Calls the handler by name, because a hidden button cannot be touched.
    Main().CallUIEvent("OnViewMainLineBtnClicked");
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(MainViewTest, ACardSpeedsTheBattleUpExceptInTheShopAndNeverEndsAStandstill)
{
    WriteTable("levelUnlock", R"({"33": {"unlockType": -1}})");
    Launch();
    Player().CardInfo->Deliver(CardType::LifeCard);
    EXPECT_EQ(Clock::Get().TimeScale(), 1.5);
    for (const auto& [tab, scale] : {std::pair{MainTab::Gameplay, 1.5}, {MainTab::Shop, 1}, {MainTab::Hero, 1.5}})
    {
        Settle();
        // The previous change of tab has settled by now, and the scale is checked straight after
        // the request, without a wait.
        RequestTab(tab);
        EXPECT_EQ(Clock::Get().TimeScale(), scale);
    }
    // A standstill is a scale of 0. The new day makes the game look at the cards again, and that
    // must not set it back to 1.5.
    Clock::Get().SetTimeScale(0);
    Events().Broadcast(DAY_SPAN, 1);
    EXPECT_EQ(Clock::Get().TimeScale(), 0);
}

TEST_F(MainViewTest, TheSpeedUpEndsAtTheMidnightThatEndsTheMonthCard)
{
    const auto isGray = [] {
        const auto material = At("SpeedBtn").GetComponent<Graphic>()->GetMaterial();
        return material && material->Name() == "UIGrayMaterial";
    };
    Launch();
    Player().CardInfo->Deliver(CardType::MonthCard);
    const DateTime end = Player().CardInfo->MonthCard.End();
    // The first launch only served to learn when the card ends. This one starts an hour before
    // that, with the card still valid.
    Launch(end.AddSeconds(-3600));
    Main().ExitLevelBattle();
    EXPECT_FALSE(isGray());
    Clock::Get().SetNow(end);
    RunUntil([] { return !Player().CardInfo->HaveCard(); });
    EXPECT_TRUE(isGray());
    EXPECT_EQ(Clock::Get().TimeScale(), 1);
}

TEST_F(MainViewTest, AChangeOfPowerShowsUntilASecondAndAHalfAfterTheLast)
{
    Launch();
    // Power has not changed yet, so the event alone must not bring up the display.
    Events().Broadcast(COMBAT_CHANGED);
    EXPECT_FALSE(Shows("_CombatGameObj"));
    Player().OnGetResource(ResourceType::Gold, 1000, GainSource::None);
    for (const PropType attribute : {PropType::Atk, PropType::HP})
    {
        Player().PropLevelInfo->Upgrade(attribute);
        // The second upgrade comes one second after the first and has to restart the wait. If it
        // did not, the display would vanish at 1.5 seconds, before the check at 2. After the loop,
        // 0.6 more makes 1.6 since the last change.
        Run(1);
        EXPECT_TRUE(Shows("_CombatGameObj"));
    }
    EXPECT_EQ(TextAt("CombatChangeView/_CombatTxt"), TextAt("DorvoMainView/_CombatTxt"));
    Run(0.6);
    EXPECT_FALSE(Shows("_CombatGameObj"));

    const Image& mark = *At("CombatChangeView/_DiffImg").GetComponent<Image>();
    for (const auto& [levels, picture] : {std::pair(-1, "ui_bg_36"), std::pair(1, "ui_bg_37")})
    {
        // The level is altered directly, so the event has to be sent by hand. The sprite may not
        // be there at first, hence the wait for a picture with the right name.
        Player().PropLevelInfo->ATKLevel += levels;
        Events().Broadcast(PROP_CHANGE);
        RunUntil([&] { return mark.ShownSprite() && mark.ShownSprite()->Name() == picture; });
        EXPECT_TRUE(Shows("_CombatGameObj"));
    }
}

TEST_F(MainViewTest, TheLimitedPackageButtonHidesWhenItsOfferEndsEvenIfTheClockWasPutBack)
{
    Launch();
    Player().ShopDataInfo->LimitPackage(-1, 8007);
    RunUntil([] { return !Screens().HaveProcessingView(); });
    Screens().CloseView<LimitShopView>();
    Run(1);
    ASSERT_TRUE(Shows("DorvoMainView/LimitPackageBtn"));
    const DateTime end = Player().ShopDataInfo->LimitPackageMaxTime();

    // The countdown counts real seconds; the calendar is put back under it, so the offer outlasts the countdown.
    Clock::Get().SetNow(Now().AddSeconds(-30));
    // With L seconds left before the clock went back, the calendar now shows L + 30, so this runs
    // L + 5. The countdown is over by then, but the offer has 25 seconds to go and the button must
    // stay. The next 26 seconds pass the true end.
    Run(end.SecondsSince(Now()) - 25);
    EXPECT_TRUE(Shows("DorvoMainView/LimitPackageBtn"));
    Run(26);
    EXPECT_GT(Now(), end);
    EXPECT_FALSE(Shows("DorvoMainView/LimitPackageBtn"));
}

TEST_F(MainViewTest, ALimitedOfferRunsNoLongerThanItsOwnTimeOnAClockBehindTheOneThatBeganIt)
{
    const auto minutesLeft = [] {
        const std::string text = TextAt("DorvoMainView/LimitPackageBtn");
        EXPECT_EQ(text.size(), 7) << text; // "01h 59m": no days
        // "01h 59m" gives 1 * 60 + 59 = 119 minutes. The length check comes first because a text
        // with days would put other characters at these positions.
        return std::stoi(text.substr(0, 2)) * 60 + std::stoi(text.substr(4, 2));
    };
    Launch();
    Player().ShopDataInfo->LimitPackage(-1, 8007);
    const int offerMinutes = Tables().GetShop(8007)->LimitTime;

    // The next start is on a machine five days behind, and later its clock is put back a day more.
    Launch(Now().AddDays(-5));
    Screens().CloseView<LimitShopView>();
    Settle();
    // Measured against the end stored on the earlier clock, the offer would have gained five days.
    // It may not show more than its own length.
    EXPECT_LE(minutesLeft(), offerMinutes);
    const DateTime started = Now();
    Clock::Get().SetNow(Now().AddDays(-1));
    Run(2);
    EXPECT_LE(minutesLeft(), offerMinutes);

    // Two seconds beyond the offer's full length, counted from this start, the button has to be
    // gone.
    Clock::Get().SetNow(started.AddSeconds(offerMinutes * 60.0 + 2));
    Run(2);
    EXPECT_FALSE(Shows("DorvoMainView/LimitPackageBtn"));
}

TEST_F(MainViewTest, TheIdleRewardsAdWaitEndsByTheCalendarEvenIfTheClockWasPutBack)
{
    WriteTable("const", R"({"EXTRA_OBTAINCD": {"strVal": "1"}})");
    Launch();
    Player().LevelInfo->SetLastOffLineVideoTime(Now().ToFileTime());
    Screens().OpenView<OfflineRewardView>();
    RunUntil([] { return !Screens().HaveProcessingView(); });
    ASSERT_NE(TextAt("OfflineRewardView/TimeCountTxt"), "");

    // The wait is one minute, and putting the clock back by 10 seconds stretches it to 70 real
    // ones. After 62 a plain countdown would have ended, but the text must still show; after 72 it
    // must be empty.
    Clock::Get().SetNow(Now().AddSeconds(-10));
    Run(62);
    EXPECT_NE(TextAt("OfflineRewardView/TimeCountTxt"), "");
    Run(10);
    EXPECT_EQ(TextAt("OfflineRewardView/TimeCountTxt"), "");
}

TEST_F(MainViewTest, TheSplashShowsTipsAndIsDeafOnceItIsGone)
{
    Launch();
    // A result of 0 means that no listener took the event. The tip sent next must likewise do
    // nothing while there is no splash.
    EXPECT_EQ(Events().Broadcast(LOADING_CHANGED, 0.4F), 0);
    CommonUtils::LoadingViewTips("nobody sees this");

    LoadingTipsView::Create();
    const Slider& bar = *At("SplashView").GetComponentInChildren<Slider>();
    // The bar never runs backwards: after 0.2, a report of 0.1 leaves it at 0.2, and 0.4 moves it
    // on.
    for (const auto& [progress, shown] : {std::pair(0.2F, 0.2F), std::pair(0.1F, 0.2F), std::pair(0.4F, 0.4F)})
    {
        Events().Broadcast(LOADING_CHANGED, progress);
        EXPECT_FLOAT_EQ(bar.Value(), shown);
    }
    for (const char* tip : {"first", "second"})
    {
        CommonUtils::LoadingViewTips(tip);
        Run(1.5);
        EXPECT_EQ(TextAt("SplashView/TipsBg"), tip);
    }
    // Brings the second tip to 2.1 seconds, by which time it must have gone.
    Run(0.6);
    EXPECT_FALSE(Shows("SplashView/TipsBg"));
}

TEST_F(MainViewTest, ARecoveredOrderDoesAllThatThePurchaseWouldHave)
{
    // Pairs each order with a test of its effect. The tests call `Player()` when they run, so they
    // read the data of the latest launch.
    const std::pair<int, std::function<bool()>> orders[] = {
        {ShopDataInfo::AdFree, [] { return Player().ShopDataInfo->GetShopBuyCount(ShopDataInfo::AdFree) == 1; }},
        {5001, [] { return Player().PassInfo->IsBoughtPass(); }},
        {5005, [] { return Player().FundsInfo->IsBought(FundType::Partner); }},
        {5006, [] { return Player().FundsInfo->IsBought(FundType::Mine); }},
        {5007, [] { return Player().CardInfo->MonthCard.IsHave && Clock::Get().TimeScale() == 1.5; }},
    };
    WriteTable("levelUnlock", R"({"46": {"unlockType": -1}})");
    Launch();
    for (const auto& [payId, tookEffect] : orders)
    {
        SCOPED_TRACE(payId);
        PayAndCrash(payId);
        EXPECT_FALSE(tookEffect());
        Launch();
        // The first launch recovers the order. The second shows that the effect was saved and that
        // nothing is delivered twice: the purchase count stays 1 and the gems stay 2000.
        Launch();
        EXPECT_TRUE(tookEffect());
        if (payId == ShopDataInfo::AdFree)
        {
            EXPECT_EQ(Player().GetRes(ResourceType::Gem), 2000);
        }
    }
}

TEST_F(MainViewTest, ABadRowDoesNotCostTheOtherOrders)
{
    // One of the two goods in this row names the item 987654, which the tables do not know.
    WriteTable("shop", R"({"1003": {"goods": "1,2,7;1,987654,1"}})");
    Launch();
    // Product 4001 is ordered twice, so two orders for the same thing must both be honoured.
    for (const int payId : {1003, 4001, 4001})
    {
        // The back end keeps them while it can neither describe nor ship an order.
        BackEnd.SetFaultHook([](const Server::RequestInfo& request) {
            // Only the exact path creates an order. Longer paths under it fail, so orders can be
            // placed but stay open through the launches of this loop.
            const bool isCreation = request.Path == "/v1/order/";
            return request.Path.starts_with("/v1/order/") && !isCreation ? Server::Fault::ServerError
                                                                         : Server::Fault::None;
        });
        Launch();
        PayAndCrash(payId);
    }
    // Drops the errors caused by the failing server, so that the last check sees only those of the
    // recovery.
    TakeErrors();
    BackEnd.SetFaultHook([](const Server::RequestInfo&) { return Server::Fault::None; });
    Launch();
    // Both good orders arrive with 440 gems each, 880 in all. The bad one adds none and leaves a
    // single error naming the unknown item.
    EXPECT_EQ(Player().GetRes(ResourceType::Gem), 2 * 440);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("987654")));
}

}
}

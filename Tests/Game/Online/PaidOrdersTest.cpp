#include "Engine/Core/Files.h"
#include "Engine/Input/Input.h"
#include "Game/Data/Quests/MainLineInfo.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Game/Purchase/Orders/OrderJournal.h"
#include "Game/Views/Common/MsgPopView.h"
#include "Game/Views/Shop/ShopView.h"
#include "Tests/Game/Online/GemOrders.h"
#include "Tests/Game/Support/SessionTest.h"
#include "Tests/Support/Faults.h"

#include <atomic>
#include <filesystem>
#include <ranges>

namespace Tests
{
namespace
{

using Server::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Against a back end of the first protocol, where the orders of this device keep what it cannot.
struct PaidOrdersTest : SessionTest
{
    PaidOrdersTest() : SessionTest(BackEndKind::FirstProtocol) {}

    static double Gems() { return Player().GetRes(ResourceType::Gem); }
    static Holdings Held() { return Holdings::Held(); }

    /// Both orders are paid for and neither shipped, as when the game ends while the store answers. The store takes
    /// one purchase at a time, so the second is paid in a session of its own, in which the back end can neither
    /// describe nor ship an order.
    Holdings PayForBoth()
    {
        Launch();
        const Holdings before = Held();
        PayAndCrash(SmallGems);
        BackEnd.SetFaultHook(ShipsNothing);
        Launch();
        PayAndCrash(LargeGems);
        Upload();
        BackEnd.SetFaultHook({});
        TakeErrors();
        return before;
    }

    /// Two clean starts deliver whatever is left; then nothing may be remembered.
    void ExpectBothOnce(const Holdings& before, std::string_view trial)
    {
        Launch();
        Launch();
        EXPECT_EQ(Held(), (before + Holdings::Of(1, 1))) << trial;
        EXPECT_THAT(OrderJournal::Get().Entries(), IsEmpty()) << trial;
        TakeErrors();
    }

    /// Steps until every order is settled, and answers how many frames that took.
    int FramesUntilSaved()
    {
        int frames = 0;
        RunUntil([&] { return OrderJournal::Get().Entries().empty() || (++frames, false); });
        return frames;
    }

    /// `buy` pays for the small row. It runs once to count the frames from the request that ships it until its goods
    /// are saved, and then again for each of those frames, after which the game is killed.
    void KillAtEachFrame(std::string_view shipPath, const std::function<Holdings()>& buy)
    {
        std::atomic<bool> shipping = false;
        BackEnd.SetFaultHook([&](const Server::RequestInfo& request) {
            shipping = shipping || request.Path.ends_with(shipPath);
            return Fault::None;
        });
        const auto buyAndShip = [&] {
            const Holdings before = buy();
            shipping = false;
            RunUntil([&] { return shipping.load(); });
            return before;
        };

        buyAndShip();
        const int window = FramesUntilSaved();
        EXPECT_GT(window, 2);
        for (int frame = 0; frame <= window; ++frame)
        {
            const Holdings before = buyAndShip();
            Step(frame);
            Restart();
            Launch();
            Launch();
            EXPECT_EQ(Held(), (before + Holdings::Of(1))) << "frame " << frame;
            EXPECT_THAT(OrderJournal::Get().Entries(), IsEmpty()) << "frame " << frame;
        }
        BackEnd.SetFaultHook({});
    }

    /// Request N of the start-up meets the fault, for every N that a clean start-up makes.
    void FailEachStartUpRequest(Fault fault)
    {
        int requests = 0;
        for (int failing = 0; failing <= requests; ++failing)
        {
            const Holdings before = PayForBoth();
            std::atomic<int> count = 0;
            BackEnd.SetFaultHook([&, failing](const Server::RequestInfo& request) {
                count = request.Number;
                return request.Number == failing ? fault : Fault::None;
            });
            Launch();
            Upload();
            requests = failing == 0 ? count.load() : requests;
            BackEnd.SetFaultHook({});
            ExpectBothOnce(before, Format("request {0}", failing));
        }
        EXPECT_GT(requests, 10);
    }
};

struct EachStartUpRequestInTurn : PaidOrdersTest, testing::WithParamInterface<Fault>
{};

TEST_P(EachStartUpRequestInTurn, DeliversEachOrderOnce)
{
    FailEachStartUpRequest(GetParam());
}

INSTANTIATE_TEST_SUITE_P(PaidOrdersTest, EachStartUpRequestInTurn, testing::ValuesIn(EveryFault), FaultName);

/// The game is killed at each frame from the first ship request until the last of the goods is saved; in a second
/// round the requests of that last frame are carried out, and their answers lost.
TEST_F(PaidOrdersTest, AKillBetweenShipAndSaveDeliversEachOrderOnce)
{
    std::atomic<bool> shipping = false;
    std::atomic<bool> losing = false;
    const auto startAndShip = [&] {
        shipping = false;
        BackEnd.SetFaultHook([&](const Server::RequestInfo& request) {
            shipping = shipping || request.Path.ends_with("/ship");
            return losing ? Fault::AnswerLost : Fault::None;
        });
        Begin();
        RunUntil([&] { return shipping.load(); });
    };

    const Holdings first = PayForBoth();
    startAndShip();
    const int window = FramesUntilSaved();
    EXPECT_GT(window, 4);
    ExpectBothOnce(first, "without a kill");

    for (const bool loseAnswers : {false, true})
    {
        for (int frame = 0; frame <= window; ++frame)
        {
            const std::string trial = Format("frame {0}{1}", frame, loseAnswers ? ", answers lost" : "");
            const Holdings before = PayForBoth();
            startAndShip();
            for (int step = 1; step <= frame; ++step)
            {
                losing = loseAnswers && step == frame;
                Step();
            }
            losing = false;
            Restart();
            ExpectBothOnce(before, trial);
        }
    }
    BackEnd.SetFaultHook({});
}

TEST_F(PaidOrdersTest, APurchaseInPlayKilledBeforeItsGoodsAreSavedArrivesOnce)
{
    KillAtEachFrame("/ship", [this] {
        Launch();
        const Holdings before = Held();
        Player().ShopDataInfo->Order(SmallGems);
        return before;
    });
}

/// As one paid before the game kept its orders, or on another device.
TEST_F(PaidOrdersTest, AnOrderThatOnlyTheBackEndKnowsArrivesOnceThroughTheStartUp)
{
    KillAtEachFrame("/ship_all", [this] {
        Launch();
        const Holdings before = Held();
        PayAndCrash(SmallGems);
        Upload();
        Restart();
        std::filesystem::remove(Folder.Path() + "/orders.json");
        Begin();
        return before;
    });
}

TEST_F(PaidOrdersTest, ADamagedJournalIsKeptAsideAndPurchasesGoOn)
{
    const std::string journal = Folder.Path() + "/orders.json";
    Files::WriteAtomically(journal, R"({"Orders": [{"Id": 5)");
    Launch();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("orders.json.damaged")));
    EXPECT_EQ(Files::Read(journal + ".damaged"), R"({"Orders": [{"Id": 5)"
                                                 "\n");

    const double before = Gems();
    Player().ShopDataInfo->Order(SmallGems);
    Run(3);
    EXPECT_EQ(Gems(), before + SmallGemsBring);
    EXPECT_THAT(OrderJournal::Get().Entries(), IsEmpty());
}

TEST_F(PaidOrdersTest, ABuyBeforeTheItemListArrivesSaysSoAndWorksOnceItHas)
{
    Launch();
    std::atomic<bool> listDown = true;
    std::atomic<bool> shippedAll = false;
    BackEnd.SetFaultHook([&](const Server::RequestInfo& request) {
        shippedAll = shippedAll || request.Path.ends_with("ship_all");
        return listDown && request.Path.ends_with("purchase_items") ? Fault::ServerError : Fault::None;
    });
    Upload();
    const auto heartbeats = [this] {
        const std::string events = Folder.Path() + "/events.log";
        const std::string log = Files::Exists(events) ? Files::Read(events) : "";
        return std::ranges::distance(std::views::split(log, std::string_view("hrtbet"))) - 1;
    };
    const auto heartbeatsBefore = heartbeats();
    Begin();
    RunUntil([] { return Screens().GetOpenedView<MainBottomView>() && !Screens().HaveProcessingView(); });
    Run(3);
    EXPECT_EQ(heartbeats(), heartbeatsBefore);
    EXPECT_FALSE(shippedAll);

    // The shop's gem page, which the sixth main-line quest opens; its first row is the small one.
    MainLineInfo& quests = *Player().MainLineInfo;
    while (quests.GetMainLineUnLockIndex() - MainLineInfo::BaseId <= 6)
        quests.FinishMainLine(true);
    Screens().OpenView<ShopView>();
    Settle();
    ShopView& shop = *Screens().GetOpenedView<ShopView>();
    shop.GuideClick("TglGroup,3");
    Run(1);
    const auto tapBuy = [&] {
        const Ref<SceneObject> cells = shop.Node().FindDescendant("GemVScrollRect")->FindDescendant("Content");
        Input::Get().MovePointer(cells->Child(0).FindDescendant("BuyBtn")->ScreenRect().Center());
        Step();
        Input::Get().Press();
        Step();
        Input::Get().Release();
        Step(2);
    };
    const double before = Gems();
    tapBuy();
    Step();
    Settle();
    EXPECT_THAT(TextAt("MsgPopView/DecTxt"), HasSubstr("cannot be reached"));

    listDown = false;
    Run(2);
    EXPECT_TRUE(shippedAll);
    EXPECT_EQ(heartbeats(), heartbeatsBefore + 1);
    tapBuy();
    Run(3);
    EXPECT_EQ(Gems(), before + SmallGemsBring);
    BackEnd.SetFaultHook({});
    TakeErrors();
}

}
}

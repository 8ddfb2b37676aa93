/*
 * Runs the game's login, saving and purchases against a local back end and a sandbox store. A test
 * launches the game, makes chosen requests fail or the store answer in a chosen manner, and then
 * checks the results, the errors logged and what is left to ship. The back end outlives a launch,
 * so launching again within a test plays the next start of the game on the same device.
 */
#include "Desktop/Sandbox/Sandbox.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Files.h"
#include "Engine/Host/HostBridge.h"
#include "Engine/Scene/Scene.h"
#include "Framework/Runtime/GameApplication.h"
#include "Framework/Runtime/GameEntries.h"
#include "Framework/Runtime/GameModuleManager.h"
#include "Game/Auth/AuthManager.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/DataReport/DataReportManager.h"
#include "Game/Net/GameNetManager.h"
#include "Game/Purchase/PurchaseManager.h"
#include "Game/Views/Common/MsgBoxView.h"
#include "Server/LocalServer.h"
#include "Tests/Game/Support/OnlineEntry.h"
#include "Tests/Support/RuntimeTest.h"

namespace Tests
{
namespace
{

using namespace Game;
using Desktop::Sandbox;
using Server::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int AdFreePackage = 6001;

struct OnlineTest : RuntimeTest
{
    // Belongs to the fixture and not to a launch, so saves and orders of one launch are still
    // there in the next.
    Server::LocalServer BackEnd{{Folder.Path(), Server::BuiltShopTable(), false}};

    static GameNetManager& Client() { return *GameNetManager::Instance(); }

    // The entry and the server address are set before the restart, and the store is installed
    // between the restart and the launch.
    void Launch(Sandbox::Manner store = Sandbox::Manner::Yes)
    {
        GameEntries::Register<OnlineEntry<true>>("Tests.OnlineEntry");
        Settings.TextResources = {{"GameEntry", "Tests.OnlineEntry"}, {"ServerUrl", BackEnd.BaseAddress()}};
        Restart();
        Sandbox::Install(store);
        const GameApplication& application = GameApplication::Launch();
        RunUntil([&] { return application.IsStartupOver(); });
    }

    /// The next requests whose paths end so meet these faults, in turn.
    void Fail(const std::string& pathEnd, std::vector<Fault> faults)
    {
        // The counter lives in the hook and moves only on matching requests; once the faults are
        // used up, requests pass. A new call replaces the hook and with it any faults not yet met.
        BackEnd.SetFaultHook([=, next = size_t{0}](const Server::RequestInfo& request) mutable {
            return request.Path.ends_with(pathEnd) && next < faults.size() ? faults[next++] : Fault::None;
        });
    }

    // Waits for the product list, without which there is no item to buy, but returns the purchase
    // still running, so a test can act while it is open.
    Task<Shipment> Buy()
    {
        PurchaseManager& purchases = *PurchaseManager::Instance();
        Await(purchases.FetchPurchaseItems());
        return purchases.Purchase(purchases.GetPurchaseItem(Tables().GetShop(AdFreePackage)->Pid).value(),
                                  AdFreePackage);
    }
};

TEST_F(OnlineTest, ASaveComesBackToTheSameDeviceUnderAnyName)
{
    Launch();
    const std::string user = AuthManager::Instance()->GetUserId();
    EXPECT_TRUE(Await(Client().SaveData("a b?c#d", "{\"Gold\":1.0}")));
    EXPECT_THROW(Await(Client().SaveData("..", "x")), Error);

    Launch();
    EXPECT_EQ(AuthManager::Instance()->GetUserId(), user);
    EXPECT_THAT(Await(Client().LoadAllData()).Data.value().AllData.value().Keys(), ElementsAre("a b?c#d"));
    EXPECT_EQ(Await(Client().LoadData("a b?c#d")).Data.value().Data, "{\"Gold\":1.0}");
}

TEST_F(OnlineTest, TheLoginIsTriedEverySecondUntilItSucceeds)
{
    // The first fault meets init, the other two the login. Tries at 0 and 1 seconds fail and the
    // one at 2 succeeds, hence the time expected below.
    Fail("/", {Fault::Garbage, Fault::ServerError, Fault::Garbage});
    Launch();
    EXPECT_NEAR(Clock::Get().Time(), 2, 0.5);
    EXPECT_THAT(AuthManager::Instance()->GetUserId(), testing::Not(IsEmpty()));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Init failed"), HasSubstr("status 500"), HasSubstr("Auth failed: ")));
}

TEST_F(OnlineTest, AReplacedSessionBringsUpTheWarningWhoseButtonsQuit)
{
    Launch();
    const AuthRequest elsewhere{"kesto", Device::Get().UniqueId()};
    // Posted past the game's own client, which therefore goes on using the session that this login
    // replaces.
    Await(NetManager::Instance()->PostAsync<AuthRequest, AuthResponse>(BackEnd.BaseAddress() + "/v1/auth/", elsewhere,
                                                                       {}, 10));
    // Time is stopped so that the check below shows the warning setting it going again.
    Clock::Get().SetTimeScale(0);

    EXPECT_FALSE(Await(Client().SaveData("AssetsInfo", "{}")));
    Run(1);
    EXPECT_EQ(Clock::Get().TimeScale(), 1);
    Screens().GetOpenedView<MsgBoxView>()->CallUIEvent("OnViewCancelBtnClicked");
    EXPECT_TRUE(Engine::Runtime::Current().IsQuitRequested());
}

TEST_F(OnlineTest, ACancelledOrFailedPurchaseLeavesTheWayFreeForTheNext)
{
    Launch(Sandbox::Manner::No);
    EXPECT_FALSE(Await(Buy()));
    Sandbox::Get().Answers = Sandbox::Manner::Yes;
    Fail("/pay", {Fault::ServerError});
    EXPECT_FALSE(Await(Buy()));

    Fail("/ship", {Fault::ServerError, Fault::Garbage});
    EXPECT_TRUE(Await(Buy()));
    // One from the failed payment and two from the deliveries; the cancelled purchase logs none.
    EXPECT_THAT(TakeErrors(), SizeIs(3));
    EXPECT_THAT(Await(PurchaseManager::Instance()->ShipUnfinishedOrders()), IsEmpty());
    EXPECT_THAT(Files::Read(Folder.Path() + "/events.log"), HasSubstr(" USD\n"));
}

TEST_F(OnlineTest, TheSandboxStorePaysInTheSessionOfTheLatestLogin)
{
    Launch();
    Await(Client().Auth("kesto", Device::Get().UniqueId()));
    EXPECT_TRUE(Await(Buy()));
}

TEST_F(OnlineTest, AnOrderWhoseDeliveryWasLostOnTheWayStillCountsOnce)
{
    Launch();
    // The back end ships the order but its answer is lost, so the game has to ask again for an
    // order already shipped.
    Fail("/ship", {Fault::AnswerLost});
    EXPECT_TRUE(Await(Buy()));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_THAT(Await(PurchaseManager::Instance()->ShipUnfinishedOrders()), IsEmpty());
}

TEST_F(OnlineTest, PurchasesTakeTurnsAndIgnoreAnotherProductsConfirmation)
{
    Launch(Sandbox::Manner::Ask);
    const Task<Shipment> first = Buy();
    const Task<Shipment> second = Buy();
    HostBridge::Answer("[AndroidPurchaseCallbacks]", "OnInAppProductPurchased", "something else");
    Run(1);
    EXPECT_FALSE(first.IsDone());

    // Cancelling ends the first purchase, and only then does the second get its turn at the store,
    // so the confirmation that follows is its own.
    Scene::Get().Find("SandboxStore")->SendMessage("OnViewCancelBtnClicked");
    EXPECT_FALSE(Await(first));
    Run(1);
    Scene::Get().Find("SandboxStore")->SendMessage("OnViewSureBtnClicked");
    EXPECT_TRUE(Await(second));
}

TEST_F(OnlineTest, AnOrderPaidAsTheGameEndedShipsOnceAtTheNextStart)
{
    Launch(Sandbox::Manner::Mute);
    // The muted store leaves this purchase without an answer, so nothing waits for it; the second
    // of running lets the order be paid before the next launch.
    Buy().Forget();
    Run(1);

    Launch();
    EXPECT_THAT(Await(PurchaseManager::Instance()->ShipUnfinishedOrders()),
                ElementsAre(Tables().GetShop(AdFreePackage)->Pid));
    EXPECT_THAT(Await(PurchaseManager::Instance()->ShipUnfinishedOrders()), IsEmpty());
}

}
}

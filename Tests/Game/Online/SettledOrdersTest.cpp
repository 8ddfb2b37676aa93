#include "Engine/Core/Files.h"
#include "Engine/Host/Device.h"
#include "Framework/Runtime/Net/NetManager.h"
#include "Game/Data/DataUploader.h"
#include "Game/Data/Hero/RoleInfo.h"
#include "Game/Data/Items/GearInfo.h"
#include "Game/Data/Items/PartnerInfo.h"
#include "Game/Data/Items/SkillInfo.h"
#include "Game/Data/Shops/PaidRows.h"
#include "Game/Data/SourceCodes.h"
#include "Game/Net/GameNetManager.h"
#include "Game/Utility/CommonUtils.h"
#include "Game/Views/Common/MsgBoxView.h"
#include "Game/Views/Common/MsgBoxViewData.h"
#include "Game/Views/Common/NetTipsView.h"
#include "Game/Views/Rewards/BoxRewardView.h"
#include "Game/Views/Rewards/MoreRewardView.h"
#include "Game/Views/Rewards/NewItemView.h"
#include "Game/Views/Rewards/RoleGetView.h"
#include "Tests/Game/Online/GemOrders.h"
#include "Tests/Game/Support/SessionTest.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <atomic>
#include <filesystem>
#include <optional>

namespace Tests
{
namespace
{

using Server::Fault;
using Server::RequestInfo;
using testing::HasSubstr;

/// Paid goods against our own back end, which knows which orders' goods the saves hold. Each case plays a way in which
/// players have had a payment granted twice or not at all, over several starts, with the faults and kills it names.
struct SettledOrdersTest : SessionTest
{
    explicit SettledOrdersTest(BackEndKind kind = BackEndKind::Settling) : SessionTest(kind) {}

    // For the table's cases.
    using PlayerTest::BackEnd;
    using PlayerTest::Upload;
    using RuntimeTest::Folder;
    using RuntimeTest::Restart;
    using RuntimeTest::Run;
    using RuntimeTest::RunUntil;
    using RuntimeTest::Settings;
    using RuntimeTest::Step;
    using RuntimeTest::TakeErrors;
    using SessionTest::Begin;
    using SessionTest::Launch;
    using SessionTest::PayAndCrash;
    using SessionTest::WaitForStartUp;

    static Holdings Held() { return Holdings::Held(); }
    static double Gold() { return Player().GetRes(ResourceType::Gold); }

    /// A device of its own data folder. One named after another shares its account, as a second phone or a restored
    /// copy would.
    void UseDevice(const std::string& name, const std::string& sameAccountAs = "")
    {
        const std::string folder = Folder.Path() + "/" + name;
        std::filesystem::create_directories(folder);
        if (!sameAccountAs.empty() && !Files::Exists(folder + "/device-id"))
            std::filesystem::copy_file(Folder.Path() + "/" + sameAccountAs + "/device-id", folder + "/device-id");
        Settings.DataFolder = folder;
        m_devices.push_back(folder);
    }

    /// Every further request that the test names fails so, until Heal.
    void Fail(std::function<Fault(const RequestInfo&)> fault) { Current().SetFaultHook(std::move(fault)); }
    void Heal() { Current().SetFaultHook({}); }

    Server::LocalServer& Current() { return Older ? *Older : BackEnd; }

    /// From now on the game plays against a back end of the first protocol on a database of its own.
    void UseOlderBackEnd() { StartOlder(false); }

    /// Takes the older back end's file back to the schema of the version given, and opens it with today's back end.
    /// The second version settled orders only by a save, and for every game.
    void UpgradeBackEnd(int version = 1)
    {
        Older.reset();
        {
            SQLite::Database sql(OlderFolder() + "/server.db", SQLite::OPEN_READWRITE);
            sql.exec("ALTER TABLE orders DROP COLUMN settles; ALTER TABLE accounts DROP COLUMN settles;");
            if (version == 1)
                sql.exec("ALTER TABLE orders DROP COLUMN settled; DROP TABLE back_end; PRAGMA user_version = 1;");
            else
                sql.exec("UPDATE orders SET settled = settled = 2; PRAGMA user_version = 2;");
        }
        StartOlder(true);
    }

    /// The requests of an earlier game, or of any game of the first protocol, on this device's account: its login
    /// does not say that it settles.
    struct EarlierGame
    {
        SettledOrdersTest* Test = nullptr;
        std::string Url;
        std::string UserId;
        HttpHeaders Session;

        template <class Answer>
        NetResponse<Answer> Post(const std::string& path) const
        {
            return Test->Await(NetManager::Instance()->PostAsync<Answer>(Url + path, Session, 10));
        }
        /// Created and paid for, not shipped.
        std::string Pay(SettledOrdersTest& test, int payId) const
        {
            const std::string pid = Tables().GetShop(payId)->Pid;
            const auto order = Test->Await(
                NetManager::Instance()->PostAsync<CreateOrderRequest, Order>(Url + "/v1/order/", {pid}, Session, 10));
            EXPECT_TRUE(order.Data);
            EXPECT_TRUE(test.Current().MarkPaid(UserId, "dorvo." + pid));
            return order.Data ? order.Data->Id : "";
        }
        std::vector<std::string> Ship(const std::string& orderId) const
        {
            const auto shipped = Post<ShipOrderResponse>("/v1/order/" + orderId + "/ship");
            return shipped.Data ? shipped.Data->PurchaseItemIds : std::vector<std::string>{};
        }
        std::vector<std::string> ShipAll() const
        {
            const auto shipped = Post<ShipOrderResponse>("/v1/order/ship_all");
            return shipped.Data ? shipped.Data->PurchaseItemIds : std::vector<std::string>{};
        }
        std::optional<OrderState> StateOf(const std::string& orderId) const
        {
            const auto order =
                Test->Await(NetManager::Instance()->GetAsync<Order>(Url + "/v1/order/" + orderId, Session, 10));
            return order.Data ? std::optional(order.Data->State) : std::nullopt;
        }
    };

    /// On the account of the device named, from the game that runs.
    EarlierGame LogInAsAnEarlierGame(const std::string& device = "")
    {
        const std::string url = Current().BaseAddress();
        const std::string token = device.empty()
                                      ? Device::Get().UniqueId()
                                      : std::string(Trim(Files::Read(Folder.Path() + "/" + device + "/device-id")));
        const auto login = Await(
            NetManager::Instance()->PostAsync<AuthRequest, AuthResponse>(url + "/v1/auth/", {"kesto", token}, {}, 10));
        EXPECT_TRUE(login.Data);
        EXPECT_FALSE(login.Data && login.Data->Settles);
        return login.Data ? EarlierGame{this, url, login.Data->UserId, {{"Session-Id", login.Data->SessionId}}}
                          : EarlierGame{};
    }

    /// The earlier game grants the row on this device and saves it, as it does once the order has shipped. Ends with
    /// today's game started.
    void GrantAsAnEarlierGame(int payId)
    {
        Restart();
        Launch();
        PaidRows::Deliver({&*Tables().GetShop(payId)}, {}, GainSource::ShippedOrder);
        Upload();
    }

    /// Buys the row as an earlier game would against this back end, and grants and saves the goods once the order has
    /// shipped. Ends with today's game started.
    void BuyAsAnEarlierGame(int payId)
    {
        const EarlierGame earlier = LogInAsAnEarlierGame();
        EXPECT_THAT(earlier.Ship(earlier.Pay(*this, payId)), testing::ElementsAre(Tables().GetShop(payId)->Pid));
        GrantAsAnEarlierGame(payId);
    }

    std::optional<Server::LocalServer> Older;

    static bool IsSave(const RequestInfo& request)
    {
        return request.Method == "POST" && request.Path.starts_with("/v1/data/");
    }

    /// Buys the row in play, and kills the game once its goods are granted and before any save holds them.
    void BuyAndKillBeforeTheSave(int payId, double gain)
    {
        const double gems = Held().Gems;
        Fail([](const RequestInfo& request) { return IsSave(request) ? Fault::ServerError : Fault::None; });
        Player().ShopDataInfo->Order(payId);
        RunUntil([&] { return Player().GetRes(ResourceType::Gem) >= gems + gain; });
        Run(2);
        Restart();
        Heal();
    }

    /// Two clean starts on each device, ending on the one given: whatever waits is delivered, and nothing is left to
    /// remember anywhere.
    void ExpectSettled(const std::string& lastDevice)
    {
        UseDevice(lastDevice);
        Launch();
        Launch();
        EXPECT_TRUE(Player().Uploader().Unsettled().empty());
        for (const std::string& folder : m_devices)
            EXPECT_FALSE(Files::Exists(folder + "/orders.json")) << Files::Read(folder + "/orders.json");
    }

    std::vector<std::string> m_devices;

private:
    std::string OlderFolder() const { return Folder.Path() + "/Older"; }

    void StartOlder(bool settles)
    {
        Older.emplace(Server::Options{
            .DataDir = OlderFolder(), .ShopTable = Server::BuiltShopTable(), .Durable = false, .Settles = settles});
        Settings.TextResources.Set("ServerUrl", Older->BaseAddress());
    }
};

struct Case
{
    std::string Name;
    /// Plays the case on device "A", once it has started with what the player holds before.
    std::function<void(SettledOrdersTest&, const Holdings& before)> Play;
    Holdings Gain;
    double GemsBesides = 0;
    double GoldBesides = 0;
    BackEndKind Kind = BackEndKind::Settling;
};

/// Against a back end of its own, that is refused with the fault in the first upload that settles an order.
Case RefusedOnceAsSettling(std::string name, Fault fault)
{
    return {std::move(name),
            [fault](SettledOrdersTest& test, const Holdings& /*before*/) {
                std::atomic<int> batches = 0;
                test.Fail([&, fault](const RequestInfo& request) {
                    return request.Method == "POST" && request.Path == "/v1/data/" && ++batches == 1 ? fault
                                                                                                     : Fault::None;
                });
                Player().ShopDataInfo->Order(SmallGems);
                test.RunUntil([&] { return batches > 1 && !Player().IsUploading(); });
                test.Restart();
                test.Heal();
            },
            Holdings::Of(1)};
}

void AnOlderWalletTextRetriedAfterTheGrantThenSavesFailAndAKill(SettledOrdersTest& test, const Holdings& before)
{
    std::atomic<int> walletSaves = 0;
    std::atomic<bool> shipped = false;
    std::atomic<bool> savesFail = false;
    test.Fail([&](const RequestInfo& request) {
        shipped = shipped || request.Path.ends_with("/ship");
        if (request.Path == "/v1/data/AssetsInfo" && ++walletSaves == 1)
            return Fault::ServerError;
        return savesFail && SettledOrdersTest::IsSave(request) ? Fault::ServerError : Fault::None;
    });
    Player().OnGetResource(ResourceType::Gold, 5, 0);
    test.RunUntil([&] { return walletSaves > 0; });
    Player().ShopDataInfo->Order(SmallGems);
    test.RunUntil([&] { return shipped && SettledOrdersTest::Held().Gems > before.Gems; });
    test.RunUntil([&] { return walletSaves > 1 || !Player().IsUploading(); });
    savesFail = true;
    test.Run(3);
    test.Restart();
    test.Heal();
}

/// Device B starts on A's account, earns 1,000 gems and saves them; then A starts again.
void TheOtherDeviceEarnsAndSaves(SettledOrdersTest& test)
{
    test.UseDevice("B", "A");
    test.Launch();
    Player().OnGetResource(ResourceType::Gem, 1000, 0);
    test.Upload();
    test.UseDevice("A");
    test.Launch();
}

void AGrantNotYetSavedWhileTheOtherDeviceEarnsAndSaves(SettledOrdersTest& test, const Holdings& /*before*/)
{
    test.BuyAndKillBeforeTheSave(SmallGems, SmallGemsBring);
    TheOtherDeviceEarnsAndSaves(test);
}

/// A paid order that an earlier game remembers in its journal and never saw ship, on a database of the first version
/// brought up to date. Ends with device A's journal holding it and today's back end started.
void AnEarlierGameRemembersAPaidOrder(SettledOrdersTest& test)
{
    test.UseOlderBackEnd();
    test.Launch();
    test.PayAndCrash(SmallGems);
    test.Restart();
    EXPECT_TRUE(Files::Exists(test.Folder.Path() + "/A/orders.json"));
    test.UpgradeBackEnd();
}

/// Kills the start-up once its deliveries are granted and before any save holds them.
void StartAndKillBeforeTheSave(SettledOrdersTest& test, double gems)
{
    test.Fail([](const RequestInfo& request) {
        return SettledOrdersTest::IsSave(request) ? Fault::ServerError : Fault::None;
    });
    test.Begin();
    test.RunUntil([&] { return Screens().GetOpenedView<MainBottomView>() && SettledOrdersTest::Held().Gems >= gems; });
    test.Run(2);
    test.Restart();
    test.Heal();
}

/// The whole load is too large to carry, so the stores are loaded one by one, and the wallet's answer is the fault.
/// A paid order, and a journal that cannot be written once ship_all answers; `unheld`: the device has forgotten the
/// order first, so that ship_all delivers an order that no journal holds.
void TheJournalCannotBeWrittenWhenShipAllAnswers(SettledOrdersTest& test, bool unheld)
{
    test.PayAndCrash(SmallGems);
    const std::string journal = test.Folder.Path() + "/A/orders.json";
    if (unheld)
    {
        test.Restart();
        std::filesystem::remove(journal);
    }
    test.Fail([&](const RequestInfo& request) {
        if (request.Path.ends_with("/ship_all"))
            std::filesystem::create_directories(journal + "/cannot be replaced");
        return Fault::None;
    });
    test.Begin();
    test.WaitForStartUp();
    test.Run(2);
    test.Restart();
    test.Heal();
    std::filesystem::remove_all(journal);
}

void TheWholeLoadIsTooLargeAndTheWalletAnswers(SettledOrdersTest& test, const Holdings& before, Fault fault)
{
    Player().ShopDataInfo->Order(SmallGems);
    test.RunUntil([&] { return SettledOrdersTest::Held().Gems >= before.Gems + SmallGemsBring; });
    test.Upload();
    test.Fail([fault](const RequestInfo& request) {
        if (request.Method != "GET" || !request.Path.starts_with("/v1/data/"))
            return Fault::None;
        return request.Path == "/v1/data/"             ? Fault::TooLarge
               : request.Path == "/v1/data/AssetsInfo" ? fault
                                                       : Fault::None;
    });
    test.Begin();
    test.Run(4);
    if (fault != Fault::None)
        EXPECT_FALSE(Screens().GetOpenedView<MainBottomView>()) << "the load waits for the wallet";
    test.Heal();
    test.WaitForStartUp();
    // What the wallet's next upload would put over its save, had it started afresh.
    Player().OnGetResource(ResourceType::Gold, 5, 0);
    test.Upload();
}

/// The ship that delivers is answered 200 with nothing, as when the client's library sends it again after a connection
/// broke unseen; the next poll answers the same, then one fails. The purchase grants it in play, as soon as the back
/// end shows it shipped.
void TheShipsAnswerLostUnseen(SettledOrdersTest& test, const Holdings& before)
{
    std::atomic<int> ships = 0;
    test.Fail([&](const RequestInfo& request) {
        if (!request.Path.ends_with("/ship"))
            return Fault::None;
        return ++ships == 1 ? Fault::Resent : ships == 3 ? Fault::ServerError : Fault::None;
    });
    Player().ShopDataInfo->Order(SmallGems);
    test.RunUntil([&] { return SettledOrdersTest::Held().Gems > before.Gems || ships > 3; });
    EXPECT_EQ(SettledOrdersTest::Held(), before + Holdings::Of(1)) << "granted at the first poll, by the purchase";
    EXPECT_EQ(ships, 1);
    test.Heal();
}

/// Today's game pays with the store mute; a game of the first protocol starts on the account, and the answer to its
/// ship_all is lost.
void AMuteOrderAndAShipAllOfTheFirstProtocolWhoseAnswerIsLost(SettledOrdersTest& test, const Holdings& /*before*/)
{
    test.PayAndCrash(SmallGems);
    test.Restart();
    test.UseDevice("C");
    test.Launch();
    EXPECT_THAT(test.LogInAsAnEarlierGame("A").ShipAll(), testing::IsEmpty()) << "an order of today's game";
    test.Restart();
}

/// An earlier game on another device of the account pays, and is killed before the ship; today's game starts; then
/// the earlier game starts, and does what its journal says: ships the order if it is still paid, and grants it once it
/// has shipped.
void AnEarlierGamePaysAndIsKilledBeforeTheShip(SettledOrdersTest& test, const Holdings& before)
{
    const std::string orderId = test.LogInAsAnEarlierGame().Pay(test, SmallGems);
    test.Restart();
    test.Launch();
    EXPECT_EQ(SettledOrdersTest::Held(), before) << "an order of the other kind of game";
    const SettledOrdersTest::EarlierGame earlier = test.LogInAsAnEarlierGame();
    const std::optional<OrderState> state = earlier.StateOf(orderId);
    if (state == OrderState::PAYED)
        EXPECT_FALSE(earlier.Ship(orderId).empty());
    if (state == OrderState::PAYED || state == OrderState::FINISHED)
        test.GrantAsAnEarlierGame(SmallGems);
}

/// An earlier game is shipped an order, grants it and is killed before any save, so that its journal on the device
/// named keeps the texts in its form, which says no save that they were made on. Then a build between it and today's
/// plays on device A, which leaves that journal be: it earns 1,000 gold and buys a pack.
void AnEarlierJournalKeepsTextsThatANewerSaveOvertakes(SettledOrdersTest& test, const std::string& device)
{
    const SettledOrdersTest::EarlierGame earlier = test.LogInAsAnEarlierGame();
    const std::string orderId = earlier.Pay(test, SmallGems);
    EXPECT_FALSE(earlier.Ship(orderId).empty());
    test.UseDevice(device, "A");
    test.Restart();
    test.Launch();
    test.Fail([](const RequestInfo& request) {
        return SettledOrdersTest::IsSave(request) ? Fault::ServerError : Fault::None;
    });
    PaidRows::Deliver({&*Tables().GetShop(SmallGems)}, {}, GainSource::ShippedOrder);
    JsonData unsaved = JsonData::Object();
    for (const Ref<GameData>& store : Player().AllStores())
        unsaved.Set(store->GetDataName(), JsonData(store->Serialize().ToJson()));
    const std::string pid = Tables().GetShop(SmallGems)->Pid;
    test.Restart();
    test.Heal();
    std::string address = test.Current().BaseAddress();
    address.erase(address.find(':', address.find("//")),
                  address.find("/apple") - address.find(':', address.find("//")));
    const std::string journal = test.Folder.Path() + "/" + device + "/orders.json";
    Files::WriteAtomically(journal, Format(R"({"Id": "{0}", "PurchaseItemIds": ["{1}"], "Step": 2, "Unsaved": {2}, )"
                                           R"("UserId": "{3}", "Server": "{4}"})"
                                           "\n",
                                           orderId, pid, unsaved.ToJson(), earlier.UserId, address));

    test.UseDevice("A");
    const std::string aside = test.Folder.Path() + "/aside.json";
    if (device == "A")
        std::filesystem::rename(journal, aside);
    test.Launch();
    Player().OnGetResource(ResourceType::Gold, 1000, 0);
    Player().ShopDataInfo->Order(SmallGems);
    test.RunUntil([] { return !Player().Uploader().Unsettled().empty(); });
    test.Upload();
    test.Restart();
    if (device == "A")
        std::filesystem::rename(aside, journal);
    test.UseDevice(device);
    test.Launch();
}

/// An earlier game buys against a back end of the version before, which left what it shipped to such a game unsettled;
/// `killed`: it is killed after the grant, before any save. Then the back end is brought to today's.
void AnEarlierGameBuysAgainstTheVersionBefore(SettledOrdersTest& test, bool killed)
{
    test.UseOlderBackEnd();
    test.Launch();
    if (killed)
        test.BuyAndKillBeforeTheSave(SmallGems, SmallGemsBring);
    else
        test.BuyAsAnEarlierGame(SmallGems);
    test.Restart();
    test.UpgradeBackEnd(2);
    test.Launch();
}

const Case Cases[] = {
    {"ASecondDeviceShipsWhatTheFirstPaidFor",
     [](SettledOrdersTest& test, const Holdings& before) {
         test.PayAndCrash(SmallGems);
         test.UseDevice("B", "A");
         test.Launch();
         EXPECT_EQ(SettledOrdersTest::Held(), before + Holdings::Of(1)) << "delivered on the second device";
         test.UseDevice("A");
         test.Launch();
     },
     Holdings::Of(1)},
    {"ACopyOfTheFolderFromBeforeTheDelivery",
     [](SettledOrdersTest& test, const Holdings& /*before*/) {
         test.PayAndCrash(SmallGems);
         test.Upload();
         test.Restart();
         const std::string folder = test.Folder.Path() + "/A";
         std::filesystem::copy(folder, folder + ".copy", std::filesystem::copy_options::recursive);
         test.Launch();
         test.Launch();
         test.Restart();
         std::filesystem::remove_all(folder);
         std::filesystem::rename(folder + ".copy", folder);
         test.Launch();
     },
     Holdings::Of(1)},
    {"AnOrderNoDeviceRemembersShippedByAShipAllWhoseAnswerIsLost",
     [](SettledOrdersTest& test, const Holdings& /*before*/) {
         test.PayAndCrash(SmallGems);
         test.Fail([](const RequestInfo& request) {
             return request.Path.ends_with("/ship_all") ? Fault::AnswerLost : Fault::None;
         });
         test.Launch();
         test.Heal();
     },
     Holdings::Of(1)},
    {"AnOlderWalletTextRetriedAfterTheGrantThenSavesFailAndAKill",
     AnOlderWalletTextRetriedAfterTheGrantThenSavesFailAndAKill, Holdings::Of(1), 0, 5},
    {"TheJournalCannotBeWrittenWhenShipAllAnswers",
     [](SettledOrdersTest& test, const Holdings& /*before*/) {
         TheJournalCannotBeWrittenWhenShipAllAnswers(test, false);
     },
     Holdings::Of(1)},
    {"ADamagedJournalBesideAPaidOrder",
     [](SettledOrdersTest& test, const Holdings& /*before*/) {
         test.PayAndCrash(SmallGems);
         const std::string journal = test.Folder.Path() + "/A/orders.json";
         const std::string others =
             R"({"Id": "x", "Step": 1, "PurchaseItemIds": ["4001"], "Unsaved": {}, "UserId": "u", "Server": "s"})";
         Files::WriteAtomically(journal, others + "\n{\"Id\": \"y\", \"Ste");
         test.Launch();
         const JsonData kept = JsonData::Parse(Files::Read(journal));
         EXPECT_EQ(kept["Id"].ToJson() + kept["UserId"].ToJson(), "\"x\"\"u\"") << "another account's is kept";
         EXPECT_EQ(Files::Read(journal + ".damaged"), "{\"Id\": \"y\", \"Ste\n");
         std::filesystem::remove(journal);
     },
     Holdings::Of(1)},
    {"AGrantNotYetSavedWhileTheOtherDeviceEarnsAndSaves", AGrantNotYetSavedWhileTheOtherDeviceEarnsAndSaves,
     Holdings::Of(1), 1000},
    {"TheSameBackEndUnderAnotherSpellingOfItsAddress",
     [](SettledOrdersTest& test, const Holdings& /*before*/) {
         test.BuyAndKillBeforeTheSave(SmallGems, SmallGemsBring);
         std::string address = test.BackEnd.BaseAddress();
         address.replace(address.find("127.0.0.1"), 9, "localhost");
         test.Settings.TextResources.Set("ServerUrl", address);
         test.Launch();
         test.Launch();
         test.Settings.TextResources.Set("ServerUrl", test.BackEnd.BaseAddress());
     },
     Holdings::Of(1)},
    {"AnOrderWhoseLookupsAlwaysFailBesideAnotherItemsOrder",
     [](SettledOrdersTest& test, const Holdings& /*before*/) {
         test.PayAndCrash(SmallGems);
         test.Fail([](const RequestInfo& request) {
             const bool isLookup = request.Method == "GET" && request.Path.starts_with("/v1/order/") &&
                                   request.Path != "/v1/order/unsettled";
             return isLookup || request.Path.ends_with("/ship") ? Fault::ServerError : Fault::None;
         });
         test.Launch();
         test.PayAndCrash(LargeGems);
         test.Launch();
         test.Launch();
         test.Heal();
     },
     Holdings::Of(1, 1)},
    {"ASaveRefusedAsTooLargeInPlay",
     [](SettledOrdersTest& test, const Holdings& before) {
         test.Fail([](const RequestInfo& request) {
             return request.Path == "/v1/data/AssetsInfo" ? Fault::TooLarge : Fault::None;
         });
         for (int gold = 0; gold < 3; ++gold)
         {
             Player().OnGetResource(ResourceType::Gold, 1, 0);
             test.Run(2);
             EXPECT_GT(Clock::Get().TimeScale(), 0) << "play goes on";
         }
         EXPECT_THAT(Screens().GetOpenedView<MsgBoxView>()->DataAs<MsgBoxViewData>()->Content, HasSubstr("AssetsInfo"));
         Player().ShopDataInfo->Order(SmallGems);
         test.Run(3);
         EXPECT_EQ(SettledOrdersTest::Held(), before + Holdings::Of(1));
         EXPECT_THAT(test.TakeErrors(), testing::Each(testing::AnyOf(HasSubstr("too large"), HasSubstr("413"))));
         test.Heal();
         test.Launch();
     },
     Holdings::Of(1), 0, 3},
    {"AnOlderDatabaseHoldingAnOrderPaidAndNotShipped",
     [](SettledOrdersTest& test, const Holdings& /*before*/) {
         test.UseOlderBackEnd();
         test.Launch();
         test.PayAndCrash(SmallGems);
         test.Restart();
         test.UpgradeBackEnd();
         test.Launch();
     },
     Holdings::Of(1)},
    {"AnOlderDatabaseWithAGrantThatAnEarlierGameKeptInItsJournal",
     [](SettledOrdersTest& test, const Holdings& /*before*/) {
         test.UseOlderBackEnd();
         test.Launch();
         test.BuyAndKillBeforeTheSave(SmallGems, SmallGemsBring);
         EXPECT_TRUE(Files::Exists(test.Folder.Path() + "/A/orders.json"));
         test.UpgradeBackEnd();
         test.Launch();
     },
     Holdings::Of(1)},
    {"AnEarlierGameThatDoesNotSettleBuysAgainstThisBackEnd",
     [](SettledOrdersTest& test, const Holdings& /*before*/) { test.BuyAsAnEarlierGame(SmallGems); }, Holdings::Of(1)},
    RefusedOnceAsSettling("AGatewayAnswers404ToTheFirstUploadThatSettles", Fault::NotFound),
    RefusedOnceAsSettling("TheFirstUploadThatSettlesIsRefusedAsNotShipped", Fault::Conflict),
    {"EveryUploadThatSettlesIsRefusedAsNotShippedAndTheOrderWaitsForTheNextStart",
     [](SettledOrdersTest& test, const Holdings& /*before*/) {
         std::atomic<bool> leftToTheNextStart = false;
         std::atomic<int> batches = 0;
         test.Fail([&](const RequestInfo& request) {
             const bool isBatch = request.Method == "POST" && request.Path == "/v1/data/";
             return isBatch && ++batches > 0 && !leftToTheNextStart ? Fault::Conflict : Fault::None;
         });
         Player().ShopDataInfo->Order(SmallGems);
         test.RunUntil([&] { return batches > 0; });
         test.RunUntil([&] {
             leftToTheNextStart = leftToTheNextStart || Player().Uploader().Unsettled().empty();
             return leftToTheNextStart && !Player().IsUploading();
         });
         EXPECT_LE(batches, 4) << "a few tries, then the order waits";
         Player().OnGetResource(ResourceType::Gold, 7, 0);
         test.Run(1);
         test.Restart();
         test.Heal();
     },
     Holdings::Of(1), 0, 7},
    {"EveryUploadAnswered404ForThirteenSecondsOfPlay",
     [](SettledOrdersTest& test, const Holdings& /*before*/) {
         std::atomic<int> saves = 0;
         test.Fail([&](const RequestInfo& request) {
             return SettledOrdersTest::IsSave(request) && ++saves > 0 ? Fault::NotFound : Fault::None;
         });
         Player().ShopDataInfo->Order(SmallGems);
         test.RunUntil([&] { return saves > 0; });
         Player().OnGetResource(ResourceType::Gold, 7, 0);
         test.Run(13);
         EXPECT_LE(saves, 15) << "a second between tries";
         EXPECT_TRUE(Screens().GetOpenedView<NetTipsView>());
         EXPECT_EQ(Clock::Get().TimeScale(), 0) << "held behind the notice";
         test.Heal();
         test.Upload();
         EXPECT_GT(Clock::Get().TimeScale(), 0);
     },
     Holdings::Of(1), 0, 7},
    {"TheFirstUploadThatSettlesIsTooLargeUntilAStoreWithTheGoodsIsLeftOut",
     [](SettledOrdersTest& test, const Holdings& /*before*/) {
         std::atomic<int> batches = 0;
         test.Fail([&](const RequestInfo& request) {
             return request.Method == "POST" && request.Path == "/v1/data/" && ++batches == 1 ? Fault::TooLarge
                                                                                              : Fault::None;
         });
         Player().ShopDataInfo->Order(SmallGems);
         test.RunUntil([&] { return batches > 0 && !Player().IsUploading(); });
         test.Run(2);
         EXPECT_THAT(test.TakeErrors(), testing::Contains(HasSubstr("stay unsettled, and their goods unsaved")));
         test.Heal();
         test.Launch();
     },
     Holdings::Of(1)},
    {"AStoreWithTheGoodsStaysTooLargeWhileThePlayerEarnsThenQuits",
     [](SettledOrdersTest& test, const Holdings& before) {
         test.Fail([](const RequestInfo& request) {
             return request.Method == "POST" && request.Path == "/v1/data/" ? Fault::TooLarge : Fault::None;
         });
         Player().ShopDataInfo->Order(SmallGems);
         test.RunUntil([&] { return SettledOrdersTest::Held().Gems > before.Gems; });
         test.Run(2);
         Player().OnGetResource(ResourceType::Gold, 9, 0);
         test.Run(2);
         test.Restart();
         test.Launch();
         EXPECT_EQ(SettledOrdersTest::Held(), before + Holdings::Of(1)) << "still too large at the next start";
         EXPECT_GE(SettledOrdersTest::Gold(), 9);
         test.Restart();
         test.Heal();
         test.TakeErrors();
     },
     Holdings::Of(1), 0, 9},
    {"AnEarlierGamesPaidOrderThatAnotherDeviceShipsAndSaves",
     [](SettledOrdersTest& test, const Holdings& /*before*/) {
         AnEarlierGameRemembersAPaidOrder(test);
         TheOtherDeviceEarnsAndSaves(test);
     },
     Holdings::Of(1), 1000},
    {"AnEarlierGamesPaidOrderIsLeftToItsJournalByAnotherDevice",
     [](SettledOrdersTest& test, const Holdings& before) {
         AnEarlierGameRemembersAPaidOrder(test);
         test.UseDevice("B", "A");
         test.Launch();
         EXPECT_EQ(SettledOrdersTest::Held(), before) << "an order of the other kind of game";
         test.UseDevice("A");
         test.Launch();
     },
     Holdings::Of(1)},
    {"AnEarlierGamesOrderShippedWithItsAnswerLostThenAKillMidDelivery",
     [](SettledOrdersTest& test, const Holdings& before) {
         test.UseOlderBackEnd();
         test.Launch();
         std::atomic<int> ships = 0;
         test.Fail([&](const RequestInfo& request) {
             const bool isLookup = request.Method == "GET" && request.Path.starts_with("/v1/order/");
             return isLookup || (request.Path.ends_with("/ship") && ++ships > 0) ? Fault::AnswerLost : Fault::None;
         });
         Player().ShopDataInfo->Order(SmallGems);
         test.RunUntil([&] { return ships > 1; });
         test.Restart();
         test.Heal();
         test.UpgradeBackEnd();
         StartAndKillBeforeTheSave(test, before.Gems + SmallGemsBring);
     },
     Holdings::Of(1)},
    {"TheShipsAnswerLostUnseenThenPollsAnswerNothingAndOneFails", TheShipsAnswerLostUnseen, Holdings::Of(1)},
    {"TheWholeLoadIsTooLargeAndAGatewayAnswersTheWallet404",
     [](SettledOrdersTest& test, const Holdings& before) {
         TheWholeLoadIsTooLargeAndTheWalletAnswers(test, before, Fault::NotFound);
     },
     Holdings::Of(1), 0, 5},
    // Both kinds of game on one account.
    {"AMuteOrderAndAShipAllOfTheFirstProtocolWhoseAnswerIsLost",
     AMuteOrderAndAShipAllOfTheFirstProtocolWhoseAnswerIsLost, Holdings::Of(1)},
    {"AnEarlierGamePaysAndIsKilledBeforeTheShip", AnEarlierGamePaysAndIsKilledBeforeTheShip, Holdings::Of(1)},
    {"AnEarlierJournalsTextsUnderANewerSaveOfTheSameDevice",
     [](SettledOrdersTest& test, const Holdings& /*before*/) {
         AnEarlierJournalKeepsTextsThatANewerSaveOvertakes(test, "A");
     },
     Holdings::Of(2), 0, 1000},
    {"AnEarlierJournalsTextsUnderANewerSaveOfAnotherDevice",
     [](SettledOrdersTest& test, const Holdings& /*before*/) {
         AnEarlierJournalKeepsTextsThatANewerSaveOvertakes(test, "B");
     },
     Holdings::Of(2), 0, 1000},
    {"AnEarlierGameBuysAgainstTheVersionBefore",
     [](SettledOrdersTest& test, const Holdings& /*before*/) { AnEarlierGameBuysAgainstTheVersionBefore(test, false); },
     Holdings::Of(1)},
    {"AnEarlierGameBuysAgainstTheVersionBeforeAndIsKilledAfterTheGrant",
     [](SettledOrdersTest& test, const Holdings& /*before*/) { AnEarlierGameBuysAgainstTheVersionBefore(test, true); },
     Holdings::Of(1)},
    // Against a back end of the first protocol, where the journal keeps the record.
    {"AShipAnswerLostThenEveryLookupAnswered404",
     [](SettledOrdersTest& test, const Holdings& /*before*/) {
         std::atomic<int> ships = 0;
         test.Fail([&](const RequestInfo& request) {
             if (request.Path.ends_with("/ship"))
                 return ++ships == 1 ? Fault::AnswerLost : Fault::None;
             const bool isLookup = request.Method == "GET" && request.Path.starts_with("/v1/order/");
             return isLookup ? Fault::NotFound : Fault::None;
         });
         Player().ShopDataInfo->Order(SmallGems);
         test.RunUntil([&] { return ships > 2; });
         test.Restart();
         test.Launch();
         test.Heal();
     },
     Holdings::Of(1), 0, 0, BackEndKind::FirstProtocol},
    {"TheWholeLoadIsTooLargeAgainstTheFirstProtocol",
     [](SettledOrdersTest& test, const Holdings& before) {
         TheWholeLoadIsTooLargeAndTheWalletAnswers(test, before, Fault::None);
     },
     Holdings::Of(1), 0, 5, BackEndKind::FirstProtocol},
    {"AnOlderWalletTextRetriedAfterTheGrantAgainstTheFirstProtocol",
     AnOlderWalletTextRetriedAfterTheGrantThenSavesFailAndAKill, Holdings::Of(1), 0, 5, BackEndKind::FirstProtocol},
    {"TheJournalCannotBeWrittenWhenShipAllDeliversAnOrderItNeverHeld",
     [](SettledOrdersTest& test, const Holdings& /*before*/) {
         TheJournalCannotBeWrittenWhenShipAllAnswers(test, true);
     },
     Holdings::Of(1), 0, 0, BackEndKind::FirstProtocol},
    {"AGrantNotYetSavedWhileTheOtherDeviceEarnsAndSavesAgainstTheFirstProtocol",
     AGrantNotYetSavedWhileTheOtherDeviceEarnsAndSaves, Holdings::Of(1), 1000, 0, BackEndKind::FirstProtocol},
};

/// `start` buys or starts, so that a request whose path ends in `shipPath` ships an order. The game is killed at each
/// frame from that request until the order is settled, once with the answers of that frame lost.
void KillAtEachFrame(SettledOrdersTest& test, std::string_view shipPath, const std::function<void()>& start)
{
    std::atomic<bool> shipping = false;
    std::atomic<bool> losing = false;
    test.Fail([&](const RequestInfo& request) {
        shipping = shipping || request.Path.ends_with(shipPath);
        return losing ? Fault::AnswerLost : Fault::None;
    });
    const auto startAndShip = [&] {
        const Holdings before = SettledOrdersTest::Held();
        shipping = false;
        start();
        test.RunUntil([&] { return shipping.load(); });
        return before;
    };
    const Holdings first = startAndShip();
    const auto settled = [&] {
        // The stores exist once the start-up has loaded them.
        return Screens().GetOpenedView<MainBottomView>() &&
               SettledOrdersTest::Held().Gems >= first.Gems + SmallGemsBring &&
               Player().Uploader().Unsettled().empty() && !Player().IsUploading();
    };
    int window = 0;
    test.RunUntil([&] { return settled() || (++window, false); });
    EXPECT_GE(window, 1);
    test.Launch();
    for (const bool loseAnswers : {false, true})
    {
        for (int frame = 0; frame <= window; ++frame)
        {
            const Holdings before = startAndShip();
            for (int step = 1; step <= frame; ++step)
            {
                losing = loseAnswers && step == frame;
                test.Step();
            }
            losing = false;
            test.Restart();
            test.Launch();
            test.Launch();
            EXPECT_EQ(SettledOrdersTest::Held(), before + Holdings::Of(1))
                << "frame " << frame << (loseAnswers ? ", answers lost" : "");
        }
    }
    test.Heal();
}

TEST_F(SettledOrdersTest, AKillAtAnyFrameOfAPurchaseInPlayGrantsItOnce)
{
    UseDevice("A");
    Launch();
    KillAtEachFrame(*this, "/ship", [this] {
        Launch();
        Player().ShopDataInfo->Order(SmallGems);
    });
    TakeErrors();
}

TEST_F(SettledOrdersTest, AKillAtAnyFrameOfAStartUpsDeliveryGrantsItOnce)
{
    UseDevice("A");
    Launch();
    KillAtEachFrame(*this, "/ship_all", [this] {
        Launch();
        PayAndCrash(SmallGems);
        Begin();
    });
    TakeErrors();
}

void PrintTo(const Case& played, std::ostream* out)
{
    *out << played.Name;
}

struct EachCase : SettledOrdersTest, testing::WithParamInterface<Case>
{
    EachCase() : SettledOrdersTest(GetParam().Kind) {}
};

TEST_P(EachCase, GrantsEachPaymentOnceAndLosesNothing)
{
    const Case& played = GetParam();
    UseDevice("A");
    Launch();
    const Holdings before = Held();
    played.Play(*this, before);
    ExpectSettled("A");
    EXPECT_EQ(Held(), before + played.Gain + Holdings{played.GemsBesides});
    if (played.GoldBesides > 0)
        EXPECT_GE(Gold(), played.GoldBesides);
    TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(SettledOrdersTest, EachCase, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.Name; });

}
}

namespace Tests
{
namespace
{

/// Buys each row that holds a box, in the shop and as a start-up's delivery, and quits at each pop-up of the grant's
/// chain: what the boxes held is saved before the first shows.
struct BoxGrantsTest : SettledOrdersTest
{
    static RewardPopup* OpenPopup()
    {
        if (RewardPopup* popup = Screens().GetOpenedView<NewItemView>().Get())
            return popup;
        if (RewardPopup* popup = Screens().GetOpenedView<MoreRewardView>().Get())
            return popup;
        if (RewardPopup* popup = Screens().GetOpenedView<BoxRewardView>().Get())
            return popup;
        return Screens().GetOpenedView<RoleGetView>().Get();
    }

    /// The stores that boxes and bundles fill.
    static std::string Items()
    {
        return Player().GearInfo->Serialize().ToJson() + Player().SkillInfo->Serialize().ToJson() +
               Player().PartnerInfo->Serialize().ToJson() + Player().RoleInfo->Serialize().ToJson();
    }

    /// Answers whether the chain still had a pop-up to quit at.
    bool QuitAtPopup(int payId, int popup, bool atStartUp)
    {
        if (atStartUp)
        {
            PayAndCrash(payId);
            Begin();
            WaitForStartUp();
        }
        else
            Player().ShopDataInfo->Order(payId);
        RunUntil([] { return OpenPopup() != nullptr; });
        const double gems = Player().GetRes(ResourceType::Gem);
        const std::string granted = Items();
        for (int shown = 0; shown < popup && OpenPopup(); ++shown)
        {
            OpenPopup()->CallUIEvent("OnViewSureBtnClicked");
            Settle();
        }
        const bool reached = OpenPopup() != nullptr;
        Launch();
        EXPECT_EQ(Items(), granted) << payId << " quit at pop-up " << popup << (atStartUp ? " of a start-up" : "");
        EXPECT_EQ(Player().GetRes(ResourceType::Gem), gems);
        return reached;
    }
};

TEST_F(BoxGrantsTest, EveryItemOfABoxIsSavedWhicheverPopUpThePlayerQuitsAt)
{
    Launch();
    std::vector<int> rows;
    std::string unlimited = "{";
    for (const auto& [payId, row] : Tables().GetShopConfig())
    {
        const auto goods = CommonUtils::GetRewardByString(row.Goods);
        if (row.Price > 0 && std::ranges::any_of(goods, [](const Reward& reward) {
                return Tables().GetAsset(reward.Id)->Type == AssetsConfig::BoxType;
            }))
        {
            rows.push_back(payId);
            unlimited += Format("{0}\"{1}\": {\"limitCnt\": 0}", rows.size() > 1 ? ", " : "", payId);
        }
    }
    ASSERT_GE(rows.size(), 2);
    WriteTable("shop", unlimited + "}");
    Launch();
    for (const int payId : rows)
    {
        for (const bool atStartUp : {false, true})
        {
            for (int popup = 0; QuitAtPopup(payId, popup, atStartUp); ++popup)
                ASSERT_LT(popup, 100);
        }
    }
    TakeErrors();
}

}
}

#include "Engine/Core/Clock.h"
#include "Engine/Core/Files.h"
#include "Framework/Runtime/Security/HashTool.h"
#include "Game/Auth/AuthManager.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Game/Net/GameNetManager.h"
#include "Game/Purchase/Orders/OrderJournal.h"
#include "Game/Purchase/Orders/OrderLookups.h"
#include "Tests/Game/Online/GemOrders.h"
#include "Tests/Game/Support/SessionTest.h"

#include <atomic>
#include <filesystem>

namespace Tests
{
namespace
{

using Server::Fault;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Which requests of the start-up fail.
enum class Failing
{
    None,
    Lookups,
    ShipAll,
    Both,
};

struct Row
{
    Failing Fails = Failing::None;
    /// Orders of the small row that this device remembers: paid for; never paid for; shipped, and the answer lost. And
    /// orders of it that it never saw, as one paid on another device.
    int Paid = 0;
    int Unpaid = 0;
    int Shipped = 0;
    int Unseen = 0;
    /// The journal cannot be written during the start-up that fails.
    bool JournalFails = false;
};

std::ostream& operator<<(std::ostream& out, const Row& row)
{
    constexpr std::array names{"nothing", "the lookups", "ship_all", "the lookups and ship_all"};
    return out << names.at(static_cast<size_t>(row.Fails)) << " failing; remembered " << row.Paid << " paid, "
               << row.Unpaid << " unpaid, " << row.Shipped << " shipped; " << row.Unseen << " unseen"
               << (row.JournalFails ? "; the journal unwritable" : "");
}

/// Against a back end of the first protocol, where the orders of this device keep what it cannot.
struct RememberedOrdersTest : SessionTest
{
    RememberedOrdersTest() : SessionTest(BackEndKind::FirstProtocol) {}

    /// The back end that the game talks to.
    Server::LocalServer* Serving = &BackEnd;

    std::string Journal() const { return Folder.Path() + "/orders.json"; }

    static Holdings Held() { return Holdings::Held(); }

    /// The row's orders, the remembered ones in sessions whose start-ups can neither describe nor ship an order.
    /// Answers how many were paid.
    int PayFor(const Row& row)
    {
        Serving->SetFaultHook(
            [this](const Server::RequestInfo& request) { return m_shipsUnseen ? Fault::None : ShipsNothing(request); });
        PurchaseManager& purchases = *PurchaseManager::Instance();
        const PurchaseItem item = purchases.GetPurchaseItem(ToText(SmallGems)).value();
        for (int unpaid = 0; unpaid < row.Unpaid; ++unpaid)
        {
            Desktop::Sandbox::Get().Answers = Desktop::Sandbox::Manner::No;
            EXPECT_FALSE(Await(purchases.Purchase(item, SmallGems)));
        }
        for (int paid = 0; paid < row.Paid + row.Shipped; ++paid)
        {
            PayAndCrash(SmallGems);
            if (paid >= row.Paid)
            {
                m_shipsUnseen = true;
                EXPECT_TRUE(Await(GameNetManager::Instance()->ShipOrder(OrderJournal::Get().Entries().back().Id)));
                m_shipsUnseen = false;
            }
            Launch();
        }
        for (int unseen = 0; unseen < row.Unseen; ++unseen)
        {
            EXPECT_TRUE(Await(GameNetManager::Instance()->CreateOrder(item.Id)));
            EXPECT_TRUE(Serving->MarkPaid(AuthManager::Instance()->GetUserId(), item.ProductId));
        }
        Upload();
        Serving->SetFaultHook({});
        return row.Paid + row.Shipped + row.Unseen;
    }

    /// A start-up whose requests fail as the row says. When the journal fails, it fails from the item list on, and the
    /// file holds what it held then at the next start.
    void StartFailing(const Row& row)
    {
        std::atomic<bool> listAsked = false;
        std::atomic<bool> journalBroken = !row.JournalFails;
        BackEnd.SetFaultHook([&](const Server::RequestInfo& request) {
            if (request.Path.ends_with("purchase_items"))
            {
                listAsked = true;
                return journalBroken ? Fault::None : Fault::ServerError;
            }
            const bool isLookup = request.Method == "GET" && request.Path.starts_with("/v1/order/");
            const bool isShipAll = request.Path.ends_with("/ship_all");
            const bool lookupsFail = row.Fails == Failing::Lookups || row.Fails == Failing::Both;
            const bool shipAllFails = row.Fails == Failing::ShipAll || row.Fails == Failing::Both;
            return (isLookup && lookupsFail) || (isShipAll && shipAllFails) ? Fault::ServerError : Fault::None;
        });
        Upload();
        Begin();
        if (row.JournalFails)
        {
            RunUntil([&] { return listAsked.load(); });
            BreakJournal();
            journalBroken = true;
        }
        WaitForStartUp();
        Upload();
        BackEnd.SetFaultHook({});
        if (row.JournalFails)
            MendJournal();
    }

    /// From now on the journal cannot be written, and the file keeps what it holds now.
    void BreakJournal()
    {
        m_kept = Files::Exists(Journal()) ? Files::Read(Journal()) : "";
        std::filesystem::remove(Journal());
        std::filesystem::create_directories(Journal() + "/cannot be replaced");
    }

    void MendJournal()
    {
        std::filesystem::remove_all(Journal());
        if (!m_kept.empty())
            Files::WriteAtomically(Journal(), m_kept);
    }

private:
    std::string m_kept;
    std::atomic<bool> m_shipsUnseen = false;
};

TEST_F(RememberedOrdersTest, EachPaymentIsGrantedOnceWhateverFailsAtAStart)
{
    std::vector<Row> rows;
    for (const Failing fails : {Failing::None, Failing::Lookups, Failing::ShipAll, Failing::Both})
    {
        // With an unpaid or a shipped order among them, ship_all lists fewer than are remembered: which of them it
        // delivered can be told only by asking after them.
        for (const auto& [paid, unpaid, shipped, unseen] : {std::tuple{0, 0, 0, 1},
                                                            {1, 0, 0, 0},
                                                            {2, 0, 0, 1},
                                                            {1, 1, 0, 0},
                                                            {0, 1, 0, 1},
                                                            {1, 0, 1, 0},
                                                            {0, 0, 1, 1}})
        {
            rows.push_back({fails, paid, unpaid, shipped, unseen, false});
            rows.push_back({fails, paid, unpaid, shipped, unseen, true});
        }
    }

    Launch();
    for (const Row& row : rows)
    {
        const Holdings before = Held();
        const int paid = PayFor(row);
        TakeErrors();
        StartFailing(row);
        // While an order cannot be described, nothing is delivered, and there is nothing to write.
        const bool lookupsWork = row.Fails == Failing::None || row.Fails == Failing::ShipAll;
        if (row.JournalFails && lookupsWork)
            EXPECT_THAT(TakeErrors(), Contains(HasSubstr("cannot write"))) << row;
        Launch();
        Launch();
        EXPECT_EQ(Held(), before + Holdings::Of(paid)) << row;
        EXPECT_THAT(OrderJournal::Get().Entries(), IsEmpty()) << row;
        TakeErrors();
    }
}

/// Until the start-up has delivered what earlier sessions paid for, a delivery of ship_all could be an order of this
/// session, which its own purchase would grant again.
TEST_F(RememberedOrdersTest, NothingIsBoughtWhileTheStartUpDelivers)
{
    Launch();
    const Holdings before = Held();
    PayFor({.Paid = 1});

    // The remembered order's first lookup fails, which gives a purchase in play a second to be paid in; its shipping
    // fails until ship_all has shipped both.
    std::atomic<bool> shippedAll = false;
    std::atomic<int> lookups = 0;
    std::atomic<int> created = 0;
    BackEnd.SetFaultHook([&](const Server::RequestInfo& request) {
        if (request.Path == "/v1/order/")
            ++created;
        if (request.Path.ends_with("/ship_all"))
            shippedAll = true;
        const bool isLookup = request.Method == "GET" && request.Path.starts_with("/v1/order/");
        const bool failsLookup = isLookup && ++lookups == 1;
        const bool failsShipping = request.Path.ends_with("/ship") && !shippedAll;
        return failsLookup || failsShipping ? Fault::ServerError : Fault::None;
    });
    Upload();
    Begin();
    RunUntil([&] { return lookups > 0; });
    Player().ShopDataInfo->Order(SmallGems);
    WaitForStartUp();
    Run(5);
    BackEnd.SetFaultHook({});
    Launch();
    Launch();
    EXPECT_EQ(Held(), before + Holdings::Of(1 + created));
    EXPECT_THAT(OrderJournal::Get().Entries(), IsEmpty());
    TakeErrors();
}

TEST_F(RememberedOrdersTest, LookupsThatFailCostOneWaitForAllOrders)
{
    Launch();
    PayFor({.Paid = 3});
    std::atomic<int> lookups = 0;
    BackEnd.SetFaultHook([&](const Server::RequestInfo& request) {
        const bool isLookup = request.Method == "GET" && request.Path.starts_with("/v1/order/");
        lookups += isLookup ? 1 : 0;
        return isLookup ? Fault::ServerError : Fault::None;
    });
    Launch();
    const double seconds = Clock::Get().Time(TimeBase::Real);
    EXPECT_EQ(lookups, 9);
    EXPECT_LT(seconds, 3);
    BackEnd.SetFaultHook({});
    TakeErrors();
}

/// An entry that this build's predecessor wrote, without its account: the first account to start takes it.
std::string OlderEntry(const std::string& id, int step, const std::string& pid)
{
    return R"({"Id": ")" + id + R"(", "PurchaseItemIds": [")" + pid + R"("], "Step": )" + ToText(step) +
           R"(, "Unsaved": {}})";
}

TEST_F(RememberedOrdersTest, AnOrderThatCannotBeDeliveredIsSettledOnce)
{
    Launch();
    Files::WriteAtomically(Journal(), R"({"Orders": [)" + OlderEntry("no-such-order", 0, ToText(SmallGems)) + ", " +
                                          OlderEntry("delivered-7", 1, "no-such-item") + "]}");
    std::atomic<int> lookups = 0;
    BackEnd.SetFaultHook([&](const Server::RequestInfo& request) {
        lookups += request.Method == "GET" && request.Path.starts_with("/v1/order/") ? 1 : 0;
        return Fault::None;
    });
    const auto held = Held();
    Launch();
    // A 404 for an id that the back end gave says nothing of the order: it is kept, and asked after at each start.
    EXPECT_EQ(lookups, OrderLookups);
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("no shop row sells no-such-item")));
    ASSERT_EQ(OrderJournal::Get().Entries().size(), 2);
    EXPECT_EQ(OrderJournal::Get().Entries()[0].Step, OrderStep::Created);
    EXPECT_EQ(OrderJournal::Get().Entries()[1].Step, OrderStep::SetAside);

    Launch();
    EXPECT_EQ(lookups, 2 * OrderLookups) << "the one set aside is asked after no more";
    EXPECT_EQ(Held(), held);
    EXPECT_EQ(OrderJournal::Get().Entries().size(), 2);
    TakeErrors();
    BackEnd.SetFaultHook({});
}

/// Runs an action at the first save once the journal has recorded a delivery: as the goods are granted, before the
/// grant is recorded.
class AtTheGrant : public Object
{
public:
    explicit AtTheGrant(std::function<void()> action) : m_action(std::move(action))
    {
        Events().Subscribe(GameDataEvents::GAME_DATA_CHANGED, {this, &AtTheGrant::Saved});
    }

private:
    void Saved(const Payload& /*dataName*/)
    {
        const auto& entries = OrderJournal::Get().Entries();
        if (m_action && !entries.empty() && entries.back().Step == OrderStep::Shipped)
            std::exchange(m_action, {})();
    }

    std::function<void()> m_action;
};

/// From some moment of a purchase in play on, until the game is killed, the journal cannot be written: what it held by
/// then is delivered once. The moments are each frame from the ship request until the goods are saved, and the grant.
TEST_F(RememberedOrdersTest, AJournalThatFailsDuringAPurchaseDeliversItOnce)
{
    std::atomic<bool> shipping = false;
    BackEnd.SetFaultHook([&](const Server::RequestInfo& request) {
        shipping = shipping || request.Path.ends_with("/ship");
        return Fault::None;
    });
    const auto buy = [&](const std::function<void()>& atTheGrant = {}) {
        Launch();
        const auto held = Held();
        shipping = false;
        if (atTheGrant)
            New<AtTheGrant>(atTheGrant);
        Player().ShopDataInfo->Order(SmallGems);
        RunUntil([&] { return shipping.load(); });
        return held;
    };

    buy();
    int window = 0;
    RunUntil([&] { return OrderJournal::Get().Entries().empty() || (++window, false); });
    EXPECT_GT(window, 2);
    constexpr int AtGrant = -1;
    for (int frame = AtGrant; frame <= window; ++frame)
    {
        bool broken = false;
        const Holdings before = frame == AtGrant ? buy([&] { BreakJournal(), broken = true; }) : buy();
        if (frame != AtGrant)
        {
            Step(frame);
            BreakJournal();
        }
        Run(3);
        EXPECT_TRUE(broken || frame != AtGrant);
        Restart();
        MendJournal();
        Launch();
        Launch();
        EXPECT_EQ(Held(), before + Holdings::Of(1)) << "frame " << frame;
        EXPECT_THAT(OrderJournal::Get().Entries(), IsEmpty()) << "frame " << frame;
        TakeErrors();
    }
    BackEnd.SetFaultHook({});
}

/// Each account has its own orders, and the game's own back end takes a new port at each start.
TEST_F(RememberedOrdersTest, TheJournalKeepsToOneAccountOnOneBackEnd)
{
    const Server::Options options{
        .DataDir = Folder.Path() + "/Own", .ShopTable = Server::BuiltShopTable(), .Settles = false};
    std::optional<Server::LocalServer> own(std::in_place, options);
    Server::LocalServer stranger(
        {.DataDir = Folder.Path() + "/Stranger", .ShopTable = Server::BuiltShopTable(), .Settles = false});
    std::atomic<int> strangerOrders = 0;
    stranger.SetFaultHook([&](const Server::RequestInfo& request) {
        strangerOrders += request.Path.starts_with("/v1/order/") && request.Path != "/v1/order/ship_all" ? 1 : 0;
        return Fault::None;
    });
    const auto use = [this](Server::LocalServer& server) {
        Serving = &server;
        Settings.TextResources.Set("ServerUrl", server.BaseAddress());
    };

    use(*own);
    Launch();
    const Holdings before = Held();
    PayFor({.Paid = 1});
    // A purchase in play, killed before its goods reach the back end: its texts wait in the journal.
    Player().ShopDataInfo->Order(SmallGems);
    RunUntil([] { return OrderJournal::Get().Entries().back().Step == OrderStep::Granted; });
    Restart();

    use(stranger);
    Launch();
    EXPECT_EQ(strangerOrders, 0);
    EXPECT_EQ(Held(), before);
    EXPECT_EQ(OrderJournal::Get().Entries().size(), 2);

    own.reset();
    own.emplace(options);
    use(*own);
    Launch();
    Launch();
    EXPECT_EQ(Held(), before + Holdings::Of(2));
    EXPECT_THAT(OrderJournal::Get().Entries(), IsEmpty());
    use(BackEnd);
    TakeErrors();
}

}
}

namespace Tests
{
namespace
{

/// The journal's own faults, against a back end of the first protocol.
struct JournalTest : RememberedOrdersTest
{
    /// Pays for the row in play, and kills the game once the journal holds the texts of its goods, before any of them
    /// reaches the back end.
    Holdings GrantAndKillBeforeTheSave()
    {
        const Holdings before = Held();
        BackEnd.SetFaultHook([](const Server::RequestInfo& request) {
            return request.Path.starts_with("/v1/data/") && request.Method == "POST" ? Fault::ServerError : Fault::None;
        });
        Player().ShopDataInfo->Order(SmallGems);
        RunUntil([] {
            const auto& entries = OrderJournal::Get().Entries();
            return !entries.empty() && entries.back().Step == OrderStep::Granted;
        });
        Restart();
        BackEnd.SetFaultHook({});
        return before;
    }

    void UseDevice(const std::string& name, const std::string& deviceId)
    {
        Settings.DataFolder = Folder.Path() + "/" + name;
        std::filesystem::create_directories(Settings.DataFolder);
        Files::WriteAtomically(Settings.DataFolder + "/device-id", deviceId + "\n");
    }
};

constexpr const char* DeviceA = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
constexpr const char* DeviceB = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";

TEST_F(JournalTest, AnEntryThatCannotBeReadIsSetAsideAloneAndTheOthersAreDelivered)
{
    Launch();
    const Holdings before = Held();
    PayAndCrash(SmallGems);
    Restart();
    const std::string readable = Files::Read(Journal());
    const std::string damaged = "{\"Id\": \"x\", \"Step\": \"paid\"}\n{\"Id\": \"y\", \"PurchaseIt";
    Files::WriteAtomically(Journal(), readable + damaged);
    Launch();
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("orders.json.damaged")));
    EXPECT_EQ(Files::Read(Journal() + ".damaged"), damaged + "\n");
    Launch();
    EXPECT_EQ(Held(), before + Holdings::Of(1));
    EXPECT_THAT(OrderJournal::Get().Entries(), IsEmpty());
}

TEST_F(JournalTest, AGrantKeptOverANewerSaveOfAnotherDeviceIsGrantedAgainOnIt)
{
    UseDevice("A", DeviceA);
    Launch();
    const Holdings before = GrantAndKillBeforeTheSave();
    UseDevice("B", DeviceA);
    Launch();
    Player().OnGetResource(ResourceType::Gem, 1000, 0);
    Upload();
    UseDevice("A", DeviceA);
    Launch();
    // The other device's wallet stands, and the purchase is granted again on it.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("granted again, on that device's save")));
    Launch();
    EXPECT_EQ(Held(), before + Holdings{1000} + Holdings::Of(1));
    EXPECT_THAT(OrderJournal::Get().Entries(), IsEmpty());
}

TEST_F(JournalTest, AnotherAccountsUnreadableTextLeavesThisAccountsTextsAlone)
{
    UseDevice("A", DeviceB);
    Launch();
    const std::string otherUser = AuthManager::Instance()->GetUserId();
    const std::string othersWallet = SavedText("AssetsInfo");
    UseDevice("A", DeviceA);
    Launch();
    const Holdings before = GrantAndKillBeforeTheSave();
    // The other account's entry, on the same back end, whose kept wallet cannot be read.
    const std::string journal = Settings.DataFolder + "/orders.json";
    const std::string mine = Files::Read(journal);
    JsonData others = JsonData::Parse(mine.substr(0, mine.find('\n')));
    others.Set("Id", "z");
    others.Set("UserId", otherUser);
    others.Set("Bases", JsonData::Object{{"AssetsInfo", othersWallet.empty() ? "" : HashTool::CalSha1(othersWallet)}});
    others.Set("Unsaved", JsonData::Object{{"AssetsInfo", "{\"Gem\": "}});
    Files::WriteAtomically(journal, mine + others.ToJson() + "\n");

    UseDevice("A", DeviceB);
    Launch();
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("AssetsInfo.unreadable")));
    UseDevice("A", DeviceA);
    Launch();
    Launch();
    EXPECT_EQ(Held(), before + Holdings::Of(1));
    EXPECT_THAT(OrderJournal::Get().Entries(), IsEmpty());
}

TEST_F(JournalTest, AnOrderThatIsNeverDescribedHoldsTheOthersBackForAFewStartsOnly)
{
    Launch();
    const Holdings before = Held();
    PayAndCrash(SmallGems);
    const std::string lost = OrderJournal::Get().Entries().back().Id;
    BackEnd.SetFaultHook(ShipsNothing);
    Launch();
    PayAndCrash(LargeGems);
    Upload();
    BackEnd.SetFaultHook([lost](const Server::RequestInfo& request) {
        return request.Path.find(lost) != std::string::npos ? Fault::ServerError : Fault::None;
    });
    for (int start = 0; start < 5; ++start)
        Launch();
    BackEnd.SetFaultHook({});
    TakeErrors();
    EXPECT_EQ(Held(), before + Holdings::Of(1, 1));
    EXPECT_THAT(OrderJournal::Get().Entries(), IsEmpty());
}

}
}

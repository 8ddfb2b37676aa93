#include "Tests/Server/ServerTest.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

namespace Server
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

struct SettlingTest : ServerTest
{
    /// Logs in again, as a game that says that it settles orders.
    static void SaySettles(Player& player, const std::string& token)
    {
        const Json login = player.Post("/v1/auth/", {{"AuthType", "kesto"}, {"Token", token}, {"Settles", true}}).Body;
        ASSERT_EQ(login.at("Settles"), true);
        player.SessionId = login.at("SessionId");
    }

    /// An order of the item, paid and shipped.
    std::string Shipped(Player& player, const std::string& itemId)
    {
        const std::string orderId = player.Order(itemId);
        m_server->MarkPaid(player.UserId, "dorvo." + itemId);
        player.Ship(orderId);
        return orderId;
    }

    static std::vector<std::string> Unsettled(Player& player)
    {
        std::vector<std::string> ids;
        const Json orders = player.Get("/v1/order/unsettled").Body.at("Orders");
        for (const Json& order : orders)
            ids.push_back(order.at("Id"));
        return ids;
    }

    static bool SettledBySave(Player& player, const std::string& orderId)
    {
        const Json order = player.Get("/v1/order/" + orderId).Body;
        return order.value("SettledBySave", false);
    }

    static Reply SaveAll(Player& player, const Json& texts, const Json& settles)
    {
        return player.Post("/v1/data/", {{"Data", texts}, {"Settles", settles}});
    }
};

TEST_F(SettlingTest, AShippedOrderWaitsUntilASaveSettlesIt)
{
    Player player = LogIn("device");
    SaySettles(player, "device");
    const std::string first = Shipped(player, "gems");
    const std::string second = Shipped(player, "card");
    player.Order("gems");
    EXPECT_THAT(Unsettled(player), ElementsAre(first, second));

    EXPECT_FALSE(SettledBySave(player, first));
    EXPECT_EQ(SaveAll(player, {{"Wallet", "440"}, {"Shop", "1"}}, {first}).Status, 200);
    EXPECT_THAT(Unsettled(player), ElementsAre(second));
    EXPECT_EQ(player.AllData(), Json({{"Shop", "1"}, {"Wallet", "440"}}));
    EXPECT_TRUE(SettledBySave(player, first));
    EXPECT_FALSE(SettledBySave(player, second));

    // The retry of a save whose answer was lost.
    EXPECT_EQ(SaveAll(player, {{"Wallet", "440"}}, {first}).Status, 200);
    EXPECT_EQ(SaveAll(player, {{"Wallet", "940"}}, Json::array()).Status, 200);
    EXPECT_THAT(Unsettled(player), ElementsAre(second));
    EXPECT_EQ(player.AllData().at("Wallet"), "940");
}

TEST_F(SettlingTest, ASaveThatCannotSettleAllItNamesSavesNothing)
{
    Player player = LogIn("device");
    Player other = LogIn("other");
    SaySettles(player, "device");
    SaySettles(other, "other");
    const std::string shipped = Shipped(player, "gems");
    const std::string unpaid = player.Order("card");
    const std::string others = Shipped(other, "gems");
    player.Save("Wallet", "0");

    const struct
    {
        Json Body;
        int Status;
    } refused[] = {
        {{{"Data", {{"Wallet", "1"}}}, {"Settles", {shipped, unpaid}}}, 409},
        {{{"Data", {{"Wallet", "1"}}}, {"Settles", {shipped, others}}}, 404},
        {{{"Data", {{"Wallet", "1"}}}, {"Settles", {shipped, "nothing"}}}, 404},
        {{{"Data", {{"Wallet", 1}}}, {"Settles", {shipped}}}, 400},
        {{{"Data", {{"", "1"}}}, {"Settles", {shipped}}}, 400},
        {{{"Data", "Wallet"}, {"Settles", {shipped}}}, 400},
        {{{"Data", {{"Wallet", "1"}}}, {"Settles", shipped}}, 400},
        {{{"Data", {{"Wallet", "1"}}}, {"Settles", {1}}}, 400},
    };
    for (const auto& [body, status] : refused)
    {
        const Reply reply = player.Post("/v1/data/", body);
        EXPECT_EQ(reply.Status, status) << body;
        EXPECT_TRUE(reply.Body.contains("Error")) << body;
    }
    EXPECT_EQ(player.AllData(), Json({{"Wallet", "0"}}));
    EXPECT_THAT(Unsettled(player), ElementsAre(shipped));
    EXPECT_THAT(Unsettled(other), ElementsAre(others));
}

TEST_F(SettlingTest, TheBackEndSaysWhatItIsAtEachLogin)
{
    const auto login = [&](const char* token) {
        return Player(m_server->BaseAddress(), "x")
            .Post("/v1/auth/", {{"AuthType", "kesto"}, {"Token", token}, {"Settles", true}})
            .Body;
    };
    const Json first = login("device");
    EXPECT_EQ(first.at("Settles"), true);
    EXPECT_EQ(first.at("UnsavedIsEmpty"), true);
    EXPECT_EQ(first.at("BackEndId").get<std::string>().size(), 32);
    EXPECT_EQ(login("other").at("BackEndId"), first.at("BackEndId"));

    m_server.emplace(m_options);
    EXPECT_EQ(login("device").at("BackEndId"), first.at("BackEndId"));

    Options elsewhere = m_options;
    elsewhere.DataDir /= "elsewhere";
    m_server.emplace(elsewhere);
    EXPECT_NE(login("device").at("BackEndId"), first.at("BackEndId"));
}

TEST_F(SettlingTest, ABackEndOfTheFirstProtocolHasNeitherCall)
{
    m_options.Settles = false;
    m_server.emplace(m_options);
    Player player = LogIn("device");
    const std::string shipped = Shipped(player, "gems");
    EXPECT_EQ(player.Get("/v1/order/unsettled").Status, 404);
    EXPECT_NE(SaveAll(player, {{"Wallet", "1"}}, {shipped}).Status, 200);
    EXPECT_THAT(player.AllData(), IsEmpty());
    EXPECT_EQ(player.Get("/v1/data/Wallet").Status, 404) << "a store never saved, as such a back end may say it";
    const Json login = player.Post("/v1/auth/", {{"AuthType", "kesto"}, {"Token", "device"}}).Body;
    EXPECT_FALSE(login.contains("BackEndId") || login.contains("Settles") || login.contains("UnsavedIsEmpty"));
}

TEST_F(SettlingTest, AnotherGameIsAnsweredInTheFirstProtocolAndItsShipsCountAsSettled)
{
    Player older = LogIn("device");
    const Json login = older.Post("/v1/auth/", {{"AuthType", "kesto"}, {"Token", "device"}}).Body;
    EXPECT_FALSE(login.contains("Settles") || login.contains("BackEndId")) << "the first protocol's record alone";
    older.SessionId = login.at("SessionId");
    const std::string shipped = Shipped(older, "gems");
    older.Order("gems");
    m_server->MarkPaid(older.UserId, "dorvo.gems");
    EXPECT_EQ(older.ShipAll(), Json({"gems"}));
    older.Order("card");
    m_server->MarkPaid(older.UserId, "dorvo.card");

    // Today's game on the same account: what the other game shipped is its own to grant, and what it left paid is its
    // own to ship. Orders of today's game are its own in turn.
    SaySettles(older, "device");
    EXPECT_THAT(Unsettled(older), IsEmpty());
    EXPECT_FALSE(SettledBySave(older, shipped)) << "no save holds what the other game was shipped";
    const std::string settling = older.Order("gems");
    m_server->MarkPaid(older.UserId, "dorvo.gems");
    EXPECT_EQ(older.ShipAll(), Json({"gems"}));
    EXPECT_THAT(Unsettled(older), ElementsAre(settling));
    const std::string mute = older.Order("gems");
    m_server->MarkPaid(older.UserId, "dorvo.gems");

    older.SessionId = older.Post("/v1/auth/", {{"AuthType", "kesto"}, {"Token", "device"}}).Body.at("SessionId");
    EXPECT_EQ(older.ShipAll(), Json({"card"}));
    SaySettles(older, "device");
    EXPECT_THAT(Unsettled(older), ElementsAre(settling)) << "never what the other game was shipped";
    EXPECT_EQ(older.ShipAll(), Json({"gems"}));
    EXPECT_THAT(Unsettled(older), ElementsAre(settling, mute));
}

/// The schemas of the versions before, as their files are on disk.
constexpr const char* FirstVersion = R"(
    CREATE TABLE accounts (
        user_id TEXT PRIMARY KEY, auth_type TEXT NOT NULL, token_digest TEXT NOT NULL,
        session_digest TEXT NOT NULL UNIQUE, UNIQUE (auth_type, token_digest));
    CREATE TABLE saves (
        user_id TEXT NOT NULL, name TEXT NOT NULL, text TEXT NOT NULL, PRIMARY KEY (user_id, name));
    CREATE TABLE orders (
        number INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE, user_id TEXT NOT NULL,
        item_id TEXT NOT NULL, product_id TEXT NOT NULL, price INTEGER NOT NULL, state INTEGER NOT NULL);
    CREATE INDEX orders_by_user ON orders (user_id, state);
    PRAGMA user_version = 1;)";
constexpr const char* SecondVersion = R"(
    ALTER TABLE orders ADD COLUMN settled INTEGER NOT NULL DEFAULT 1;
    CREATE TABLE back_end (id TEXT NOT NULL);
    INSERT INTO back_end VALUES ('0123456789abcdef0123456789abcdef');
    PRAGMA user_version = 2;)";

TEST_F(SettlingTest, AnOlderFileCountsItsShippedOrdersAsSettledAndLeavesItsPaidOnesToTheirGame)
{
    for (const bool second : {false, true})
    {
        m_server.reset();
        const auto file = m_options.DataDir / "server.db";
        std::filesystem::remove(file);
        {
            SQLite::Database sql(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            sql.exec(FirstVersion);
            sql.exec(R"(
                INSERT INTO accounts VALUES ('u1', 'kesto', 'x', 'y');
                INSERT INTO orders VALUES (1, 'shipped', 'u1', 'gems', 'dorvo.gems', 1, 2);
                INSERT INTO orders VALUES (2, 'paid', 'u1', 'gems', 'dorvo.gems', 1, 1);
                INSERT INTO orders VALUES (3, 'created', 'u1', 'card', 'dorvo.card', 1, 0);)");
            if (second)
            {
                // Shipped to a game that kept its own record, which the version before left unsettled.
                sql.exec(SecondVersion);
                sql.exec("INSERT INTO orders VALUES (4, 'journal', 'u1', 'gems', 'dorvo.gems', 1, 2, 0)");
            }
        }
        m_server.emplace(m_options);
        const std::string userId = LogIn("device").UserId;
        {
            // The account of the older file, under this client's token.
            m_server.reset();
            SQLite::Database sql(file.string(), SQLite::OPEN_READWRITE);
            sql.exec(fmt::format("UPDATE orders SET user_id = '{}'", userId));
        }
        m_server.emplace(m_options);
        Player player = LogIn("device");
        SaySettles(player, "device");
        EXPECT_THAT(Unsettled(player), IsEmpty()) << "version " << (second ? 2 : 1);
        EXPECT_FALSE(SettledBySave(player, "shipped")) << "the game that it shipped to may still owe its goods";
        // What an earlier game left paid is its own, and its record ships it by its id.
        EXPECT_EQ(player.ShipAll(), Json::array());
        EXPECT_EQ(player.Ship("paid"), Json({"gems"}));
        EXPECT_THAT(Unsettled(player), IsEmpty()) << "version " << (second ? 2 : 1);
    }
}

TEST_F(SettlingTest, AnOrderNamedOverAndOverIsLookedUpOnceAndTheListIsBounded)
{
    Player player = LogIn("device");
    SaySettles(player, "device");
    const std::string shipped = Shipped(player, "gems");
    EXPECT_EQ(SaveAll(player, {{"Wallet", "440"}}, Json(std::vector<std::string>(10'000, shipped))).Status, 200);
    EXPECT_THAT(Unsettled(player), IsEmpty());

    std::vector<std::string> many;
    for (int order = 0; order <= 1000; ++order)
        many.push_back(fmt::format("order {}", order));
    EXPECT_EQ(SaveAll(player, {{"Wallet", "1"}}, Json(many)).Status, 400) << "too many different orders";
    // Each value costs memory once parsed, so such a body is refused before it is.
    EXPECT_EQ(SaveAll(player, {{"Wallet", "2"}}, Json(std::vector<std::string>(200'000, shipped))).Status, 400);
    EXPECT_EQ(player.AllData().at("Wallet"), "440");
}

}
}

// What one account may keep and ask for, counted as the answers carry it.
#include "Server/Database.h"
#include "Server/HttpServer.h"
#include "Server/SavedText.h"
#include "Tests/Server/ServerTest.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

namespace Server
{
namespace
{

/// What an account may keep, as the back end is made.
const AccountLimits Kept;

using namespace std::string_literals;
using testing::HasSubstr;

/// A text whose answered size is exactly `bytes`.
std::string Answered(size_t bytes, char filler = 'b')
{
    // The two bytes taken off are the quotes around a JSON string, so Answered(10) gives eight
    // characters. The filler has to be a character that JSON does not escape, and bytes must be at
    // least 2, or the unsigned subtraction wraps.
    return std::string(bytes - 2, filler);
}

/// Adds rows to the server's file while it is stopped, as a database kept from an earlier build would hold them.
void Insert(const std::filesystem::path& file, const std::string& statements)
{
    // Without OPEN_CREATE a missing file throws here instead of becoming an empty database. The
    // connection closes on return, before a test makes the server again.
    SQLite::Database sql(file.string(), SQLite::OPEN_READWRITE);
    sql.exec(statements);
}

}

TEST(SavedTextTest, TheAnsweredSizeIsWhatAnAnswerCarries)
{
    // The s suffix keeps the lone NUL, as a plain literal would end at it and repeat the empty
    // case. The last two texts are invalid UTF-8: a three-byte character without its last byte,
    // and bytes that begin no character.
    const std::string texts[] = {
        "",
        "plain {\"json\": [1, 2]}",
        "\x01\x02\x1f and \b\f\n\r\t",
        "back\\slash \"quoted\"",
        "Zoë, 日本, 🐉 and \x7f",
        "\0"s,
        "cut \xe2\x82",
        "\xff\xfe not UTF-8 at all",
    };
    // The strict handler throws on invalid UTF-8, so Carriable must already have made the text
    // valid. Both sizes include the quotes, so the empty text counts as 2.
    for (const std::string& text : texts)
        EXPECT_EQ(AnsweredSize(text), Json(Carriable(text)).dump(-1, ' ', false, Json::error_handler_t::strict).size())
            << text;
}

TEST_F(ServerTest, AnAccountKeepsABoundedNumberOfStoresAndBytesAsTheyAreAnswered)
{
    Player player = LogIn("device");
    Json many = Json::object();
    // The <= makes one store more than Kept.Names. The whole batch is then refused, and none of
    // its stores may be kept.
    for (size_t name = 0; name <= Kept.Names; ++name)
        many[fmt::format("S{}", name)] = "x";
    const Reply tooMany = player.Post("/v1/data/", {{"Data", many}});
    EXPECT_EQ(tooMany.Status, 413);
    EXPECT_THAT(tooMany.Body.value("Error", ""), HasSubstr(fmt::format("at most {} stores", Kept.Names)));
    EXPECT_EQ(player.AllData(), Json::object());

    // Every store of the game, and a kept copy of each, fit.
    many.erase("S0");
    // S1 up to the last name are exactly Kept.Names stores, so a new name is refused while S1 can
    // still be replaced.
    ASSERT_EQ(player.Post("/v1/data/", {{"Data", many}}).Status, 200);
    EXPECT_EQ(player.Save("Another", "x").Status, 413) << "one store beyond the limit";
    EXPECT_EQ(player.Save("S1", "replaced").Status, 200) << "a store that is kept already";

    Player large = LogIn("large");
    const std::string largest = Answered(Kept.StoreBytes);
    EXPECT_EQ(large.Save("L0", largest + "b").Status, 413) << "a store's text one byte too large";
    // A control character is stored as one byte and answered as six.
    const std::string controls(Kept.StoreBytes / 6 + 1, '\x01');
    const Reply escaped = large.Save("L0", controls);
    EXPECT_EQ(escaped.Status, 413);
    EXPECT_THAT(escaped.Body.value("Error", ""), HasSubstr("as it is answered"));
    // One character fewer fits. With a limit of 1024, 171 characters would take 1026 bytes before
    // the quotes, and 170 take 1022 with them.
    EXPECT_EQ(large.Save("L0", controls.substr(1)).Status, 200);

    // The stores below must fill the account so far that two more characters are refused, which
    // needs Kept.Bytes to be a multiple of Kept.StoreBytes or a few bytes above one. L0 replaces
    // the control characters saved before.
    const size_t stores = Kept.Bytes / Kept.StoreBytes;
    for (size_t store = 0; store < stores; ++store)
        ASSERT_EQ(large.Save(fmt::format("L{}", store), largest).Status, 200);
    const Reply tooLarge = large.Save("Another", "{}");
    EXPECT_EQ(tooLarge.Status, 413);
    // The shift gives whole MiB, so 3145728 bytes would read as 3.
    EXPECT_THAT(tooLarge.Body.value("Error", ""), HasSubstr(fmt::format("{} MiB", Kept.Bytes >> 20)));
    EXPECT_EQ(large.Save("L0", "smaller").Status, 200);
    EXPECT_EQ(large.Save("Another", "{}").Status, 200) << "once the account holds less";
    EXPECT_EQ(large.Get("/v1/data/").Status, 200);
    // A kept copy replaces the store's older ones, which then count no more.
    const std::string half = Answered(Kept.StoreBytes / 2);
    // L0 and Another now take only 9 and 4 bytes, so just under one full store is free. One half
    // fits but two do not: the second copy of L0 passes only because the first one goes, and L1
    // has no older copy to give up.
    EXPECT_EQ(large.Save("L0.unreadable.20250101", half).Status, 200);
    EXPECT_EQ(large.Save("L0.unreadable", half).Status, 200);
    EXPECT_EQ(large.Save("L1.unreadable", half).Status, 413);
}

TEST_F(ServerTest, AnAccountFromBeforeTheLimitsStillLoadsAndMaySaveWhatMakesItNoLarger)
{
    const std::string userId = LogIn("device").UserId;
    // The server has to be stopped before its file is written to. The account stays in the file,
    // so the later login with the same token finds it and its rows.
    m_server.reset();
    const size_t stores = Kept.Bytes / Kept.StoreBytes + 2;
    const size_t oversized = Kept.StoreBytes * 2;
    std::string rows;
    // The hex of n zero bytes is 2n zeros, and each pair becomes one letter: for 3, 000000 turns
    // into ooo. The statement stays short however large the text is. With no column list, the
    // values must match the columns of saves in number and order.
    for (size_t store = 0; store < stores; ++store)
        rows += fmt::format("INSERT INTO saves VALUES ('{}', 'S{}', replace(hex(zeroblob({})), '00', 'o'));", userId,
                            store, oversized);
    Insert(m_options.DataDir / "server.db", rows);
    m_server.emplace(m_options);

    Player player = LogIn("device");
    const Reply load = player.Get("/v1/data/");
    ASSERT_EQ(load.Status, 200) << "a load is never refused, or the game would ask again for ever";
    EXPECT_EQ(load.Body.at("AllData").size(), stores);
    EXPECT_EQ(player.Get("/v1/data/S0").Body.at("Data").get<std::string>().size(), oversized);
    // The account is still far above Kept.Bytes after this save, and S1 stays above
    // Kept.StoreBytes. What decides is whether a save makes the account larger, so S2 with ten
    // more characters and a new store are refused.
    EXPECT_EQ(player.Save("S0", "smaller").Status, 200);
    EXPECT_EQ(player.Save("S1", std::string(oversized - 10, 'o')).Status, 200) << "no larger than it was";
    EXPECT_EQ(player.Save("S2", std::string(oversized + 10, 'o')).Status, 413);
    EXPECT_EQ(player.Save("New", "x").Status, 413);
}

TEST_F(ServerTest, OrdersAreBoundedInPaceAndInHowManyAreOpenAndNeverWith401)
{
    Player player = LogIn("device");
    for (int order = 0; order < Database::OrdersAtOnce; ++order)
        ASSERT_EQ(player.Post("/v1/order/", {{"PurchaseItemId", "gems"}}).Status, 200) << order;
    // The loop has used up all that may be asked for at once, so this order is refused for its
    // pace.
    const Reply tooFast = player.Post("/v1/order/", {{"PurchaseItemId", "gems"}});
    EXPECT_EQ(tooFast.Status, 429);
    EXPECT_THAT(tooFast.Body.value("Error", ""), HasSubstr("at most"));
    EXPECT_EQ(player.Get("/v1/data/").Status, 200) << "the session stays";
    EXPECT_EQ(LogIn("other").Post("/v1/order/", {{"PurchaseItemId", "gems"}}).Status, 200) << "another account's pace";

    // Cancelled purchases leave open orders behind; beyond the bound no more are made, whatever the pace.
    Player opener = LogIn("opener");
    // Rows written straight into the file do not count towards the pace. They stop one short of
    // the bound, with odd ones paid (state 1) and even ones unpaid (state 0), and both kinds count
    // as open.
    m_server.reset();
    Insert(m_options.DataDir / "server.db",
           fmt::format("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {}) "
                       "INSERT INTO orders (id, user_id, item_id, product_id, price, state, settled) "
                       "SELECT 'open ' || i, '{}', 'gems', 'dorvo.gems', 1999, i % 2, 0 FROM n",
                       Database::MostOpenOrders - 1, opener.UserId));
    m_server.emplace(m_options);
    Player again = LogIn("opener");
    EXPECT_EQ(again.Post("/v1/order/", {{"PurchaseItemId", "gems"}}).Status, 200);
    // Only one order was asked for since the login, so this refusal comes from the number of open
    // orders and not from the pace.
    EXPECT_EQ(again.Post("/v1/order/", {{"PurchaseItemId", "gems"}}).Status, 429);
    // About half of the open orders are paid, and that half must be at least
    // Database::MostListedOrders for the answer to be full.
    EXPECT_EQ(again.ShipAll().size(), Database::MostListedOrders);
    EXPECT_EQ(again.Post("/v1/order/", {{"PurchaseItemId", "card"}}).Status, 200) << "once some have shipped";
}

TEST_F(ServerTest, AMillionOrdersAreListedAndShippedInBoundedAnswersThatSayExactlyWhatShipped)
{
    const std::string userId = LogIn("device").UserId;
    m_server.reset();
    // Paid orders first, then shipped ones that no save has settled.
    Insert(m_options.DataDir / "server.db",
           fmt::format("UPDATE accounts SET settles = 1; "
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000) "
                       "INSERT INTO orders (id, user_id, item_id, product_id, price, state, settled, settles) "
                       "SELECT 'order-' || i, '{}', iif(i % 2, 'gems', 'card'), 'dorvo.gems', 1, "
                       "iif(i <= 500000, 1, 2), 0, 1 FROM n",
                       userId));
    // Now order-1 to order-500000 are paid, and the rest are shipped but not settled. Odd numbers
    // are gems and even ones cards.
    m_server.emplace(m_options);
    Player player = LogIn("device");
    const Json login = player.Post("/v1/auth/", {{"AuthType", "kesto"}, {"Token", "device"}, {"Settles", true}}).Body;
    // The calls below must use the session of the login that sent Settles, so it replaces the one
    // from LogIn.
    player.SessionId = login.at("SessionId");

    const Json listed = player.Get("/v1/order/unsettled").Body.at("Orders");
    ASSERT_EQ(listed.size(), Database::MostListedOrders);
    EXPECT_EQ(listed.front().at("Id"), "order-500001") << "the oldest first";

    const Json shipped = player.ShipAll();
    ASSERT_EQ(shipped.size(), Database::MostListedOrders);
    EXPECT_EQ(shipped.front(), "gems");
    // Looking at twice the bound shows both sides of the edge: the named orders are in state 2,
    // and those right after them are still paid and unshipped.
    for (int order = 1; order <= 2 * Database::MostListedOrders; ++order)
    {
        const int state = player.Get(fmt::format("/v1/order/order-{}", order)).Body.at("State");
        EXPECT_EQ(state, order <= Database::MostListedOrders ? 2 : 1) << "the answer names all that shipped, no more";
    }
    EXPECT_EQ(player.ShipAll().size(), Database::MostListedOrders) << "the next ones at the next call";
}

TEST_F(ServerTest, ABodyOfTooManyValuesIsRefusedBeforeItIsParsedAndTheGamesLargestIsTaken)
{
    Player player = LogIn("device");
    std::string flat = "[";
    // Each value takes three bytes and the last comma becomes the closing bracket, so the body
    // stays below HttpServer::LargestBody: for 20 it would be six values in 19 bytes. Only the
    // number of values can refuse it, not its size.
    for (size_t value = 0; value < (HttpServer::LargestBody - 2) / 3; ++value)
        flat += "{},";
    flat.back() = ']';
    const Reply init = player.PostText("/v1/init/", flat);
    EXPECT_EQ(init.Status, 400);
    EXPECT_THAT(init.Body.value("Error", ""), HasSubstr("values"));
    EXPECT_EQ(player.PostText("/v1/nowhere/", flat).Status, 404) << "no route takes it";
    // The count has to skip what stands inside quotes. The text is answered as 100002 bytes, which
    // Kept.StoreBytes must allow.
    EXPECT_EQ(player.PostText("/v1/data/A", R"({"Data": ")" + std::string(100'000, ',') + "\"}").Status, 200)
        << "commas in a text are no values";

    // The largest body that the game sends: every store at once, with all the orders that a save may settle.
    Json texts = Json::object();
    for (size_t name = 0; name < Kept.Names; ++name)
        texts[fmt::format("S{}", name)] = R"({"Level": [1, 2, 3]})";
    // The account already holds A, so these stores would make one more than Kept.Names. Getting
    // 404 and not 413 needs the orders to be looked up before the stores are counted.
    const Reply batch =
        player.Post("/v1/data/", {{"Data", texts}, {"Settles", std::vector<std::string>(1000, "no such order")}});
    EXPECT_EQ(batch.Status, 404) << "read whole, and refused only for its orders";
}

}

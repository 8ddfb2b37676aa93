/*
 * Sends requests to a running server as one or more logged-in players, and checks what is stored,
 * who may reach it and which status a refusal gets. Each login yields a user id and a session that
 * the later requests carry. Several tests end by reading all data back, because a refused request
 * must also leave the stored state as it was.
 */
#include "Server/HttpServer.h"
#include "Tests/Server/ServerTest.h"

namespace Server
{

using namespace std::string_literals;
using testing::HasSubstr;
using testing::Not;

TEST_F(ServerTest, SavesComeBackExactlyAfterARestart)
{
    // The s suffix makes the string keep its zero byte and all that follows; a plain literal would
    // end there. Quotes, a non-ASCII letter and SQL text must come back unchanged too.
    const std::string awkward = "{\"name\":\"Zoë\"}\0'); DROP TABLE saves;"s;
    Player first = LogIn("device");
    EXPECT_TRUE(first.FirstLogin);
    EXPECT_EQ(first.Post("/v1/init/", {{"AppVersion", "1.0"}}).Body, Json({{"Audit", false}}));
    EXPECT_EQ(first.AllData(), Json::object());
    first.Save("RoleInfo", "old");
    EXPECT_EQ(first.Save("RoleInfo", awkward).Body, Json({{"Saved", true}}));
    // The key is percent-decoded to "a/b c", so an encoded slash does not split the path. The
    // value stays the text 007 and does not become a number.
    first.Save("a%2Fb%20c", "007");

    // emplace destroys the running server before it builds the next one from the same options, so
    // what the second login reads can only come from the data directory.
    m_server.emplace(m_options);
    Player again = LogIn("device");
    EXPECT_FALSE(again.FirstLogin);
    EXPECT_EQ(again.UserId, first.UserId);
    EXPECT_EQ(again.AllData(), Json({{"RoleInfo", awkward}, {"a/b c", "007"}}));
    EXPECT_EQ(again.Get("/v1/data/RoleInfo").Body, Json({{"Key", "RoleInfo"}, {"Data", awkward}}));
}

TEST_F(ServerTest, AStoreKeepsOneCopyAsideAndAFullLoadLeavesItOut)
{
    Player player = LogIn("device");
    const std::string large(3 << 20, 'x');
    player.Save("AssetsInfo", "{}");
    for (const std::string& older : {"AssetsInfo.unreadable.1", "AssetsInfo.unreadable.2"})
        player.Save(older, large);
    player.Save("RoleInfo.unreadable.1", "role");
    player.Save("AssetsInfo.unreadableX", "not a copy");
    // Keys with ".unreadable" at the end or followed by a dot are copies set aside, and a full
    // load skips them. "unreadableX" has no dot there and counts as an ordinary key.
    EXPECT_EQ(player.AllData(), Json({{"AssetsInfo", "{}"}, {"AssetsInfo.unreadableX", "not a copy"}}));

    player.Save("AssetsInfo.unreadable", "first");
    player.Save("AssetsInfo.unreadable", "latest");
    EXPECT_EQ(player.Get("/v1/data/AssetsInfo.unreadable").Body.at("Data"), "latest");
    // The newer copy has replaced both numbered ones. A key that holds nothing is answered with
    // empty Data, not with an error.
    EXPECT_EQ(player.Get("/v1/data/AssetsInfo.unreadable.1").Body.at("Data"), "");
    EXPECT_EQ(player.Get("/v1/data/AssetsInfo.unreadable.2").Body.at("Data"), "");
    EXPECT_EQ(player.Get("/v1/data/RoleInfo.unreadable.1").Body.at("Data"), "role") << "another store's";
    EXPECT_EQ(player.AllData().size(), 2);
}

TEST_F(ServerTest, OnlyTheNewestSessionIsAccepted)
{
    Player replaced = LogIn("device");
    // The order is made while the session is still valid, so the paths below name a real order and
    // the 401 can only come from the session.
    const std::string order = replaced.Order("gems");
    Player current = LogIn("device");
    for (const std::string& session : {std::string(replaced.SessionId), std::string(), current.UserId})
    {
        replaced.SessionId = session;
        for (const std::string& path :
             std::vector<std::string>{"data/", "data/A", "order/" + order, "purchase/purchase_items"})
            EXPECT_EQ(replaced.Get("/v1/" + path).Status, 401) << path;
        for (const std::string& path :
             std::vector<std::string>{"data/A", "order/", "order/ship_all", "order/" + order + "/ship", "purchase/"})
            EXPECT_EQ(replaced.Post("/v1/" + path, {{"Data", "x"}}).Status, 401) << path;
    }
    EXPECT_EQ(current.AllData(), Json::object());
}

TEST_F(ServerTest, AnAccountReachesNothingOfAnother)
{
    Player owner = LogIn("owner");
    Player other = LogIn("other");
    owner.Save("RoleInfo", "mine");
    const std::string order = owner.Order("gems");
    EXPECT_FALSE(m_server->MarkPaid(other.UserId, "dorvo.gems"));
    ASSERT_TRUE(m_server->MarkPaid(owner.UserId, "dorvo.gems"));

    EXPECT_EQ(other.AllData(), Json::object());
    EXPECT_EQ(other.Get("/v1/data/RoleInfo").Body, Json({{"Key", "RoleInfo"}, {"Data", ""}})) << "as if never saved";
    EXPECT_EQ(other.Get("/v1/order/" + order).Status, 404);
    EXPECT_EQ(other.Post("/v1/order/" + order + "/ship").Status, 404);
    EXPECT_EQ(other.Post("/v1/purchase/", {{"OrderId", order}}).Status, 404);
    EXPECT_EQ(other.ShipAll(), Json::array());
    other.Save("RoleInfo", "theirs");

    EXPECT_EQ(owner.AllData().at("RoleInfo"), "mine");
    // The order still ships in full, so none of the other account's attempts used it up.
    EXPECT_EQ(owner.Ship(order), Json({"gems"}));
}

TEST_F(ServerTest, SecretsAreNotStored)
{
    const Player player = LogIn("a-secret-device-id");
    // The server is destroyed first, so that its database is closed before the file is read.
    m_server.reset();
    const std::string stored = Read(m_options.DataDir / "server.db");
    // Finding the user id proves that the file holds the account; without it, the two checks below
    // would also pass on an empty file.
    EXPECT_THAT(stored, HasSubstr(player.UserId));
    EXPECT_THAT(stored, Not(HasSubstr("a-secret-device-id")));
    EXPECT_THAT(stored, Not(HasSubstr(player.SessionId)));
}

TEST_F(ServerTest, ABadRequestChangesNothing)
{
    Player player = LogIn("device");
    player.Save("A", "kept");
    // Among the bodies are a cut string, a number for Data, a byte that is not UTF-8 and 100,000
    // nested arrays. The one of LargestBody letters exceeds the limit by the 12 characters around
    // them, and so gets 413 instead of 400.
    const std::tuple<std::string, std::string, int> cases[] = {
        {"/v1/data/A", "", 400},
        {"/v1/data/A", R"({"Data": "cut)", 400},
        {"/v1/data/A", R"({"Data": 7})", 400},
        {"/v1/data/A", R"(["Data"])", 400},
        {"/v1/data/A", "{\"Data\": \"\xff\"}", 400},
        {"/v1/data/A", std::string(100'000, '[') + std::string(100'000, ']'), 400},
        {"/v1/data/A", R"({"Data": ")" + std::string(HttpServer::LargestBody, 'x') + "\"}", 413},
        {"/v1/data/", R"({"Data": "x"})", 400},
        {"/v1/data/%FF", R"({"Data": "x"})", 400},
        {"/v1/data/" + std::string(8000, 'n'), R"({"Data": "x"})", 400},
        {"/v1/init/", "{}", 400},
        {"/v1/auth/", R"({"AuthType": "kesto", "Token": ""})", 400},
        {"/v1/auth/", R"({"Token": "device"})", 400},
        {"/v1/order/", R"({"PurchaseItemId": "unsold"})", 404},
        {"/v1/order/ship", "", 404},
    };
    for (const auto& [path, body, status] : cases)
        EXPECT_EQ(player.PostText(path, body).Status, status) << path.substr(0, 40) << ' ' << body.substr(0, 40);
    EXPECT_EQ(player.AllData(), Json({{"A", "kept"}}));
}

}

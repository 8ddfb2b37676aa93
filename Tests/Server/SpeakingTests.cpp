#include "Tests/Server/ServerTest.h"

#include <httplib.h>

#include <set>

namespace Server
{
namespace
{

using Keys = std::set<std::string>;

const Keys OrderKeys = {"Id", "PurchaseItemId", "Price", "State", "UserId"};
const Keys FirstLogin = {"UserId", "SessionId", "FirstLogin"};
const Keys SettlingLogin = {"UserId", "SessionId", "FirstLogin", "BackEndId", "UnsavedIsEmpty", "Settles"};

/// How a game says, at its login, what it speaks beyond the first protocol.
enum class Says
{
    Nothing,
    Header,
    /// As our games did before the header: "Settles" in the login's body.
    BodyFlag,
};

/// A client on a connection of its own, which logs in to the account of "device" as it says.
class Client
{
public:
    Client(const std::string& baseAddress, Says says) : m_http(baseAddress.substr(0, baseAddress.find(BasePath)))
    {
        Json login = {{"AuthType", "kesto"}, {"Token", "device"}};
        httplib::Headers headers;
        if (says == Says::Header)
            headers.emplace("Dorvo-Speaks", "first-words, Settling");
        if (says == Says::BodyFlag)
            login["Settles"] = true;
        const auto answer = m_http.Post(BasePath + "/v1/auth/", headers, login.dump(), "application/json");
        Login = Json::parse(answer->body);
        m_session = {{"Session-Id", Login.at("SessionId")}};
    }

    httplib::Result Send(const std::string& method, const std::string& path, const Json& body = nullptr)
    {
        if (method == "GET")
            return m_http.Get(BasePath + path, m_session);
        return m_http.Post(BasePath + path, m_session, body.is_null() ? "" : body.dump(), "application/json");
    }

    Json Answer(const std::string& method, const std::string& path, const Json& body = nullptr)
    {
        const auto result = Send(method, path, body);
        EXPECT_EQ(result->status, 200) << method << " " << path << ": " << result->body;
        return Json::parse(result->body);
    }

    Json Login;

private:
    inline static const std::string BasePath = "/apple/dorvo";
    httplib::Client m_http;
    httplib::Headers m_session;
};

Keys KeysOf(const Json& object)
{
    Keys keys;
    for (const auto& [key, value] : object.items())
        keys.insert(key);
    return keys;
}

struct SpeakingTest : ServerTest
{
    /// An order of the account that a save of a settling game has settled, and one paid and not yet shipped.
    void Prepare()
    {
        Client settling(m_server->BaseAddress(), Says::Header);
        const std::string userId = settling.Login.at("UserId");
        Settled = settling.Answer("POST", "/v1/order/", {{"PurchaseItemId", "gems"}}).at("Id");
        m_server->MarkPaid(userId, "dorvo.gems");
        settling.Answer("POST", "/v1/order/" + Settled + "/ship");
        settling.Answer("POST", "/v1/data/", {{"Data", {{"Wallet", "440"}}}, {"Settles", {Settled}}});
        Paid = settling.Answer("POST", "/v1/order/", {{"PurchaseItemId", "card"}}).at("Id");
        m_server->MarkPaid(userId, "dorvo.card");
    }

    std::string Settled;
    std::string Paid;
};

/// Every answer of the routes that a game of the first protocol takes holds exactly that protocol's record, whoever
/// asks; what settling adds reaches only a game that said that it settles, in either form.
TEST_F(SpeakingTest, OnlyAGameThatSaysItSettlesHearsWhatSettlingAdds)
{
    Prepare();
    struct Route
    {
        std::string Method;
        std::string Path;
        Json Body;
        Keys FirstProtocol;
        Keys Settling;
    };
    const Keys settledOrder = [] {
        Keys keys = OrderKeys;
        keys.insert("SettledBySave");
        return keys;
    }();
    const std::vector<Route> routes = {
        {"GET", "/v1/data/", nullptr, {"AllData"}, {"AllData"}},
        {"GET", "/v1/data/Wallet", nullptr, {"Key", "Data"}, {"Key", "Data"}},
        {"POST", "/v1/data/Shop", {{"Data", "1"}}, {"Saved"}, {"Saved"}},
        {"POST", "/v1/order/", {{"PurchaseItemId", "gems"}}, OrderKeys, OrderKeys},
        {"GET", "/v1/order/" + Settled, nullptr, OrderKeys, settledOrder},
        {"GET", "/v1/order/" + Paid, nullptr, OrderKeys, OrderKeys},
        {"POST", "/v1/order/ship_all", nullptr, {"PurchaseItemIds"}, {"PurchaseItemIds"}},
        {"POST", "/v1/order/" + Settled + "/ship", nullptr, {"PurchaseItemIds"}, {"PurchaseItemIds"}},
        {"GET", "/v1/purchase/purchase_items", nullptr, {"PurchaseItems"}, {"PurchaseItems"}},
    };
    for (const Says says : {Says::Nothing, Says::Header, Says::BodyFlag, Says::Nothing})
    {
        Client client(m_server->BaseAddress(), says);
        const bool settles = says != Says::Nothing;
        SCOPED_TRACE(testing::Message() << "says " << static_cast<int>(says));
        EXPECT_EQ(KeysOf(client.Login), settles ? SettlingLogin : FirstLogin);
        for (const Route& route : routes)
            EXPECT_EQ(KeysOf(client.Answer(route.Method, route.Path, route.Body)),
                      settles ? route.Settling : route.FirstProtocol)
                << route.Method << " " << route.Path;
    }
}

/// The back end says what it speaks in a header of its answer to init, whose body is exactly the record; one that
/// speaks the first protocol alone says nothing, and answers a game that says it settles as any other.
TEST_F(SpeakingTest, InitSaysInItsHeaderWhatTheBackEndSpeaks)
{
    for (const bool speaksSettling : {true, false})
    {
        m_server.reset();
        m_options.Settles = speaksSettling;
        m_server.emplace(m_options);
        httplib::Client http(m_server->BaseAddress().substr(0, m_server->BaseAddress().find("/apple/dorvo")));
        const auto init = http.Post("/apple/dorvo/v1/init/", R"({"AppVersion": "1.0"})", "application/json");
        ASSERT_TRUE(init);
        EXPECT_EQ(Json::parse(init->body), Json({{"Audit", false}}));
        EXPECT_EQ(init->get_header_value("Dorvo-Speaks"), speaksSettling ? "settling" : "");

        const Client client(m_server->BaseAddress(), Says::Header);
        EXPECT_EQ(KeysOf(client.Login), speaksSettling ? SettlingLogin : FirstLogin);
    }
}

}
}

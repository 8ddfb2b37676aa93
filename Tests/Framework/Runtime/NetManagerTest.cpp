/*
 * Runs the network manager against a real HTTP server on a local port, served from a second
 * thread. The echo route sends back what it received as JSON, so the tests can see the body and
 * headers as they travelled. Other routes give a chosen status, bad JSON, a late answer or a
 * redirect. The server must be running before the first request, and the client's connections must
 * close before it stops.
 */
#include "Framework/Runtime/Net/NetManager.h"

#include "Tests/Support/RuntimeTest.h"

#include <httplib.h>

namespace Tests
{
namespace
{

using namespace Framework::Runtime;
using testing::SizeIs;

struct Echo
{
    std::string Body, Type, Platform, Secret;

    void MapJson(JsonFields& fields) { fields("Body", Body)("Type", Type)("Platform", Platform)("Secret", Secret); }
};

struct NetManagerTest : RuntimeTest
{
    httplib::Server Server;
    // Binding here picks a free port. The members are initialised in the order of their
    // declaration, so Server must stand before Port, and Port before Base.
    std::string Port = ToText(Server.bind_to_any_port("127.0.0.1"));
    std::string Base = "http://127.0.0.1:" + Port;
    std::thread Serving;

    NetManagerTest()
    {
        const auto echo = [](const httplib::Request& request, httplib::Response& response) {
            const Echo seen{request.body, request.get_header_value("Content-Type"),
                            request.get_header_value("Platform"), request.get_header_value("Secret")};
            response.body = ToJsonData(seen).ToJson();
        };
        Server.Get("/echo", echo).Post("/echo", echo);
        Server.Get(R"(/status/(\d+))",
                   [](const auto& request, auto& response) { response.status = ParseInt(request.matches[1].str()); });
        Server.Get("/garbage", [](const auto&, auto& response) { response.body = "<html>"; });
        Server.Get("/slow", [](const auto&, auto&) { std::this_thread::sleep_for(std::chrono::milliseconds(1300)); });
        Server.Get("/to/(.*)", [this](const auto& request, auto& response) {
            response.set_redirect(Format("http://{0}:{1}/echo", request.matches[1].str(), Port));
        });
        Serving = std::thread([this] { Server.listen_after_bind(); });
        // The server starts on its own thread, so this waits until requests, and the stop in the
        // destructor, meet one that is running.
        while (!Server.is_running())
            std::this_thread::yield();
    }

    ~NetManagerTest() override
    {
        Restart(); // Closes the connections, which the server would wait for.
        Server.stop();
        // Must follow stop, which makes the listening call return. A std::thread destroyed without
        // a join would end the program.
        Serving.join();
    }

    // Sends a "platform" header of its own in lower case. Header names ignore case, so it clashes
    // with the common one.
    NetResponse<Echo> Get(const std::string& url, const std::string& secret = "s", int timeout = 30)
    {
        return Await(
            NetManager::Instance()->GetAsync<Echo>(url, {{"Secret", secret}, {"platform", "toaster"}}, timeout));
    }
};

TEST_F(NetManagerTest, RecordsTravelAsJsonWithTheCommonHeaders)
{
    // The common header wins over the caller's "toaster".
    EXPECT_EQ(Get(Base + "/echo").Data.value().Platform, "android");

    const auto posted =
        Await(NetManager::Instance()->PostAsync<std::vector<int>, Echo>(Base + "/echo", {1, 2}, {}, 30));
    EXPECT_EQ(posted.Data.value().Body, "[1,2]");
    EXPECT_EQ(posted.Data.value().Type, "application/json");
    // This overload takes no record to send, and so sets no content type.
    EXPECT_EQ(Await(NetManager::Instance()->PostAsync<Echo>(Base + "/echo", {}, 30)).Data.value().Type, "");
}

TEST_F(NetManagerTest, EveryFailedTransferIs500ButARefusedSessionOrAMissingThing)
{
    struct Case
    {
        std::string Url;
        // Timeout is in seconds, and LoggedLines counts the errors the transfer may log.
        int Status, LoggedLines, Timeout = 30;
    };
    // Only 401 and 404 reach the caller as they are. Another error status, a timeout and a refused
    // connection all become 500 with one logged line. The slow route answers after 1.3 s, past its
    // limit of 1 s.
    for (const Case& each : {Case{Base + "/status/201", 201, 0},
                             {Base + "/status/401", 401, 0},
                             {Base + "/status/404", 404, 0},
                             {Base + "/status/403", 500, 1},
                             {Base + "/status/500", 500, 1},
                             {Base + "/slow", 500, 1, 1},
                             {"http://127.0.0.1:1/", 500, 1}})
    {
        const auto response = Get(each.Url, "s", each.Timeout);
        EXPECT_EQ(response.StatusCode, each.Status) << each.Url;
        EXPECT_FALSE(response.Data) << each.Url;
        EXPECT_THAT(TakeErrors(), SizeIs(each.LoggedLines)) << each.Url;
    }
}

TEST_F(NetManagerTest, WhatCannotBeSentOrReadFailsTheTask)
{
    // These throw from the awaited task instead of giving a response with status 500.
    EXPECT_THROW(Get(Base + "/garbage"), Error);
    // A line break would end the header and begin another, so the value is refused as a whole. The
    // same holds for the URL below.
    EXPECT_THROW(Get(Base + "/echo", "s\r\nEvil: 1"), Error);
    EXPECT_THROW(Get(Base + "/echo\n"), Error);
    EXPECT_THROW(Get("file:///etc/passwd"), Error);
    // The echoed JSON is far longer than 8 bytes, so the limit must end the transfer.
    EXPECT_THROW(Await(HttpClient::Get().SendAsync({.Url = Base + "/echo", .MaxAnswerBytes = 8})), HttpError);
}

TEST_F(NetManagerTest, HeadersFollowARedirectOnlyOnTheSameHost)
{
    EXPECT_EQ(Get(Base + "/to/127.0.0.1").Data.value().Secret, "s");
    // Both names lead to the same server, but hosts are compared by name, so the header is
    // dropped.
    EXPECT_EQ(Get(Base + "/to/localhost").Data.value().Secret, "");
}

}
}

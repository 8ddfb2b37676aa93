/*
 * Points the game at a server that redirects every GET and POST to a second one, first during a
 * load and then during a save. Both must stay unfinished and log errors until the address is set
 * back to the real back end, and the second server must hear nothing.
 */
#include "Engine/Core/Clock.h"
#include "Game/Net/GameNetManager.h"
#include "Tests/Game/Support/PlayerTest.h"

#include <atomic>
#include <httplib.h>
#include <thread>

namespace Tests
{
namespace
{

using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A server of its own on the loopback interface.
struct Serving
{
    httplib::Server Http;
    std::string Base = "http://127.0.0.1:" + ToText(Http.bind_to_any_port("127.0.0.1"));
    std::thread Thread;

    // Separate from construction, so that handlers can be registered before the server listens.
    void Start()
    {
        Thread = std::thread([this] { Http.listen_after_bind(); });
        while (!Http.is_running())
            std::this_thread::yield();
    }
    ~Serving()
    {
        Http.stop();
        if (Thread.joinable())
            Thread.join();
    }
};

/// A back end that has moved, as it says, to a stranger's: the full load answers 301 and every post 307.
class Redirects : public PlayerTest
{
protected:
    Redirects()
    {
        // Runs before routing, so a request counts whatever its path or method.
        Stranger.Http.set_pre_routing_handler([this](const auto&, auto&) {
            ++Heard;
            return httplib::Server::HandlerResponse::Unhandled;
        });
        Stranger.Start();
        const auto move = [this](const httplib::Request& request, httplib::Response& response) {
            // A 307 keeps method and body, so a client that followed it would hand the save to the
            // stranger.
            response.set_redirect(Stranger.Base + request.path, request.method == "GET" ? 301 : 307);
        };
        Moved.Http.Get(".*", move).Post(".*", move);
        Moved.Start();
    }

    ~Redirects() override { Restart(); } // Closes the connections, which the servers would wait for.

    static void Use(const std::string& base) { GameNetManager::Instance()->SetServerUrl(base); }

    Serving Stranger;
    Serving Moved;
    std::atomic<int> Heard = 0;
};

TEST_F(Redirects, AreFollowedByNoLoadAndNoSaveAndCountAsFailures)
{
    Player().OnGetResource(ResourceType::Gem, 55, 0);
    // Stores the 55 gems on the real back end, for the load to bring back after the relaunch.
    Upload();
    Relaunch(Now());
    Use(Moved.Base + "/apple/dorvo");
    const Task<> load = BeginLoad();
    Run(5);
    EXPECT_FALSE(load.IsDone()) << "a stranger's saves are not loaded";
    std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(errors, Not(IsEmpty()));
    EXPECT_THAT(errors, Each(HasSubstr("status 301, and redirects are not followed")));
    // The load begun above is still pending and finishes by itself once the address is right.
    Use(BackEnd.BaseAddress());
    RunUntil([&] { return load.IsDone(); });
    EXPECT_EQ(Player().GetRes(ResourceType::Gem), 55);

    Use(Moved.Base + "/apple/dorvo");
    Player().OnGetResource(ResourceType::Gem, 45, 0);
    Run(5);
    EXPECT_TRUE(Player().IsUploading()) << "a save that went elsewhere is not stored";
    errors = TakeErrors();
    // Each also accepts an empty list, so this line proves that an error was logged.
    EXPECT_THAT(errors, Not(IsEmpty()));
    EXPECT_THAT(errors, Each(HasSubstr("status 307, and redirects are not followed")));
    Use(BackEnd.BaseAddress());
    Reload();
    // The 55 loaded and the 45 added while redirected: the held-back save reached the real back
    // end.
    EXPECT_EQ(Player().GetRes(ResourceType::Gem), 100);
    EXPECT_EQ(Heard, 0);
}

}
}

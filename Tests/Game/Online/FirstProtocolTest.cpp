#include "Desktop/Sandbox/Sandbox.h"
#include "Framework/Runtime/GameApplication.h"
#include "Framework/Runtime/GameEntries.h"
#include "Framework/Runtime/GameModuleManager.h"
#include "Game/Auth/AuthManager.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/DataReport/DataReportManager.h"
#include "Game/Net/GameNetManager.h"
#include "Game/Purchase/Orders/BackEndRecord.h"
#include "Server/LocalServer.h"
#include "Tests/Game/Support/OnlineEntry.h"
#include "Tests/Support/RuntimeTest.h"

#include <httplib.h>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

namespace Tests
{
namespace
{

using namespace Game;
using Json = nlohmann::json;

/// A back end of another make on the loopback interface, which answers init and the login as it is told, and keeps
/// the login it heard.
struct StrangeBackEnd
{
    httplib::Server Http;
    std::string Base = "http://127.0.0.1:" + ToText(Http.bind_to_any_port("127.0.0.1")) + "/apple/dorvo";
    std::thread Thread;
    std::mutex Mutex;
    Json LoginBody;
    std::string LoginSpeaks;

    StrangeBackEnd(std::string initSpeaks, Json loginAnswer)
    {
        // So that its stop waits for no connection that the game keeps alive.
        Http.set_keep_alive_max_count(1);
        Http.Post("/apple/dorvo/v1/init/", [initSpeaks](const httplib::Request&, httplib::Response& response) {
            if (!initSpeaks.empty())
                response.set_header("Dorvo-Speaks", initSpeaks);
            response.set_content(R"({"Audit": false})", "application/json");
        });
        Http.Post("/apple/dorvo/v1/auth/",
                  [this, loginAnswer](const httplib::Request& request, httplib::Response& response) {
                      const std::scoped_lock lock(Mutex);
                      LoginBody = Json::parse(request.body, nullptr, false);
                      LoginSpeaks = request.get_header_value("Dorvo-Speaks");
                      response.set_content(loginAnswer.dump(), "application/json");
                  });
        Thread = std::thread([this] { Http.listen_after_bind(); });
        while (!Http.is_running())
            std::this_thread::yield();
    }
    ~StrangeBackEnd()
    {
        Http.stop();
        Thread.join();
    }
};

struct FirstProtocolTest : RuntimeTest
{
    static GameNetManager& Client() { return *GameNetManager::Instance(); }
    /// The login chose the record that the back end keeps.
    static bool BackEndKeepsTheRecord() { return dynamic_cast<BackEndRecord*>(&OrderRecord::Get()) != nullptr; }

    void LogIn(const std::string& serverUrl)
    {
        GameEntries::Register<OnlineEntry<false>>("Tests.LoginEntry");
        Settings.TextResources = {{"GameEntry", "Tests.LoginEntry"}, {"ServerUrl", serverUrl}};
        Restart();
        Desktop::Sandbox::Install(Desktop::Sandbox::Manner::Yes);
        const GameApplication& application = GameApplication::Launch();
        RunUntil([&] { return application.IsStartupOver(); });
    }
};

const Json Record = {{"UserId", "u1"}, {"SessionId", "s1"}, {"FirstLogin", false}};

/// A back end that has not said that it speaks our additions hears exactly the record of the login, and what else its
/// answer holds means nothing to the game: it is spoken to as one that does not settle.
TEST_F(FirstProtocolTest, TheLoginIsTheRecordAloneAndNothingBeyondTheAnswersRecordIsRelied)
{
    Json answer = Record;
    answer["BackEndId"] = "a name of its own";
    answer["UnsavedIsEmpty"] = true;
    StrangeBackEnd backEnd("", answer);
    LogIn(backEnd.Base);

    const std::scoped_lock lock(backEnd.Mutex);
    ASSERT_TRUE(backEnd.LoginBody.is_object());
    EXPECT_EQ(backEnd.LoginBody.size(), 2) << backEnd.LoginBody.dump();
    EXPECT_EQ(backEnd.LoginBody.at("AuthType"), "kesto");
    EXPECT_TRUE(backEnd.LoginBody.at("Token").is_string());
    EXPECT_EQ(backEnd.LoginSpeaks, "settling") << "said outside the record, which such a back end passes over";
    EXPECT_EQ(Client().GetUserId(), "u1");
    EXPECT_EQ(Client().GetSessionId(), "s1");
    EXPECT_FALSE(BackEndKeepsTheRecord());
    EXPECT_FALSE(Client().AnswersUnsavedAsEmpty());
    EXPECT_EQ(Client().GetBackEndId(), "");
}

/// What the back end says on its answer to init, or by answering the login as settling, is what the game goes by.
TEST_F(FirstProtocolTest, TheGameReadsOurAdditionsOnlyFromABackEndThatSaidIt)
{
    struct Case
    {
        std::string InitSpeaks;
        bool AnswersSettles;
        bool Spoken;
    };
    for (const Case& heard : {Case{"settling", false, true}, Case{"other, SETTLING", false, true},
                              Case{"other", false, false}, Case{"", true, true}})
    {
        SCOPED_TRACE(heard.InitSpeaks + (heard.AnswersSettles ? " with Settles" : ""));
        Json answer = Record;
        answer["BackEndId"] = "its own";
        answer["UnsavedIsEmpty"] = true;
        if (heard.AnswersSettles)
            answer["Settles"] = true;
        StrangeBackEnd backEnd(heard.InitSpeaks, answer);
        LogIn(backEnd.Base);
        EXPECT_EQ(BackEndKeepsTheRecord(), heard.AnswersSettles);
        EXPECT_EQ(Client().AnswersUnsavedAsEmpty(), heard.Spoken);
        EXPECT_EQ(Client().GetBackEndId(), heard.Spoken ? "its own" : "");
    }
}

/// Our own back end settles with the game, also when the answer to init is lost: the login says it all the same.
TEST_F(FirstProtocolTest, OurBackEndSettlesWhateverBecameOfInit)
{
    Server::LocalServer backEnd{{Folder.Path(), Server::BuiltShopTable(), false}};
    for (const bool initLost : {false, true})
    {
        SCOPED_TRACE(initLost ? "init lost" : "init answered");
        backEnd.SetFaultHook([initLost](const Server::RequestInfo& request) {
            return initLost && request.Path == "/v1/init/" ? Server::Fault::Refused : Server::Fault::None;
        });
        LogIn(backEnd.BaseAddress());
        EXPECT_TRUE(BackEndKeepsTheRecord());
        EXPECT_TRUE(Client().AnswersUnsavedAsEmpty());
        EXPECT_EQ(Client().GetBackEndId().size(), 32);
    }
    TakeErrors();
}

}
}

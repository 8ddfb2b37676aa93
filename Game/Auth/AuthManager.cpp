/*
 * Start-up builds the login adapter, points the net manager at a server and then repeats login
 * attempts until one succeeds. Each attempt asks the adapter for a token, trades it at the back
 * end for a user id, and answers false on failure so that the loop can try again. Should the back
 * end later refuse the session, the game is halted behind a message box whose actions quit.
 */
#include "Game/Auth/AuthManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Tasks/Waits.h"
#include "Framework/Runtime/EventBus.h"
#include "Framework/Runtime/SystemInfoManager.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/DataReport/DataReportManager.h"
#include "Game/GameDataEvents.h"
#include "Game/Net/GameNetManager.h"
#include "Game/Utility/LoadingTips.h"
#include "Game/Views/Common/MsgBoxView.h"
#include "Game/Views/Common/NetTipsView.h"

namespace Game::inline Auth
{
namespace
{

/// A build for a real back end puts its host here; the launchers always name a server.
constexpr const char* DefaultServerUrl = "https://localhost/apple/dorvo";
constexpr int RetryMilliseconds = 1000;

}

Task<> AuthManager::Startup()
{
    m_adapter = std::make_unique<AndroidAuthAdapter>();
    m_adapter->Initialize();

    GameNetManager& net = *GameNetManager::Instance();
    // The address and the unauthorized handler are in place before Init and Auth talk to the
    // server.
    net.SetServerUrl(LoadServerUrl(DefaultServerUrl));
    net.SetUnauthorizedCallback([] { OnUnauthorized(); });
    const InitResponse init = co_await net.Init(Device::Get().ApplicationVersion);
    SystemInfoManager::Instance()->SetAudit(init.Audit);

    co_await AuthAsync();
    Events().Broadcast(GameDataEvents::LOADING_CHANGED, 0.3F);
}

Task<bool> AuthManager::Auth()
{
    try
    {
        // Turns the adapter's callback into something to await. The lambda holds its own copy, and
        // the callback may run inside Login, as AndroidAuthAdapter's does, so the result can be
        // there before the co_await.
        const Completion<std::optional<std::string>> login;
        m_adapter->Login({this, [login](std::optional<std::string> token) { login.TrySetResult(std::move(token)); }});
        const auto token = co_await login.GetTask();
        if (!token)
            co_return false;

        const AuthResult result = co_await GameNetManager::Instance()->Auth(m_adapter->GetAdapterType(), *token);
        if (!result.Logined)
            co_return false;
        if (result.FirstLogin)
            DataReportManager::Instance()->ReportRoleCreated(Word("PlayerNick"));
        // Written after Logined was checked, so a refused attempt leaves the id as it was.
        m_userId = result.UserId;
        co_return true;
    }
    catch (const std::exception& failure)
    {
        Log::Error(Format("Auth failed: {0} \n {1}", failure.what(), TraceOf(failure)));
        co_return false;
    }
}

Task<> AuthManager::AuthAsync()
{
    // There is no limit on the attempts. The pause counts real time, so the game's time scale does
    // not stretch it.
    while (!co_await Auth())
    {
        CommonUtils::LoadingViewTips(Word("NetError"));
        co_await Delay(RetryMilliseconds, TimeBase::Real);
    }
    Log::Info(Format("Auth result: {0}", "True"));
}

std::string AuthManager::LoadServerUrl(const std::string& defaultServerUrl)
{
    const std::string* url = Engine::Runtime::Current().Settings().TextResources.Find("ServerUrl");
    if (!url || !(url->starts_with("http://") || url->starts_with("https://")))
        return defaultServerUrl;
    if (url->starts_with("http://") && !IsLoopbackUrl(*url))
        Log::Warning("The server's address begins with http://, so the login travels unencrypted");
    return *url;
}

void AuthManager::OnUnauthorized()
{
    Clock::Get().SetTimeScale(1);
    Screens().CloseView<NetTipsView>();
    Player().StopUploadData();
    Events().Broadcast(GameDataEvents::BATTLE_PAUSE);

    const Action quit = [] { Engine::Runtime::Current().RequestQuit(); };
    Screens().OpenView<MsgBoxView>(MsgBoxViewData(Word("AccountWarning"), "", quit, Word("ExitGame"), quit));
}

}

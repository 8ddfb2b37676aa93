/*
 * Ties the life of one scene object to that of the modules. Its creation registers the framework's
 * modules, then the game's, and sets off their start-up without waiting for it. The engine's three
 * update calls are passed on to the module manager from then on, even while modules are still
 * starting. Its destruction shuts the modules down and then destroys them.
 */
#include "Framework/Runtime/GameApplication.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Framework/Runtime/Audio/AudioManager.h"
#include "Framework/Runtime/EventBus.h"
#include "Framework/Runtime/GameEntries.h"
#include "Framework/Runtime/GameModuleManager.h"
#include "Framework/Runtime/Net/NetManager.h"
#include "Framework/Runtime/ResourceManagement/AssetPreloadManager.h"
#include "Framework/Runtime/SystemInfoManager.h"
#include "Framework/Runtime/TimeManager.h"
#include "Framework/Runtime/UI/UIManager.h"

namespace Framework::Runtime
{

GameApplication& GameApplication::Launch()
{
    // The older object is destroyed first, so the modules shut down while the views still stand.
    SceneObject& application = Scene::Get().Create("GameApplication");
    // Stretched over its whole parent, and made before the component is added, because adding that
    // begins the start-up.
    Scene::Get().Create("UIRoot").SetAnchors({0, 0}, {1, 1});
    return application.AddComponent<GameApplication>();
}

void GameApplication::OnCreated()
{
    Node().Persistent = true;
    AddFrameworkModules();
    AddGameEntry();
    // Comes last, as it runs through the list that the two calls above have filled. Nobody awaits
    // it; IsStartupOver tells when it has ended.
    StartUp().Forget();
}

void GameApplication::AddFrameworkModules()
{
    // The order of these lines is the order in which the modules start, tick and shut down, so
    // moving one changes all three.
    GameModuleManager& modules = *GameModuleManager::Instance();
    modules.AddGameModule(EventBus::Instance());
    modules.AddGameModule(TimeManager::Instance());
    modules.AddGameModule(AssetManager::Instance());
    modules.AddGameModule(AssetPreloadManager::Instance());
    modules.AddGameModule(AudioManager::Instance());
    modules.AddGameModule(UIManager::Instance());
    modules.AddGameModule(NetManager::Instance());
    modules.AddGameModule(SystemInfoManager::Instance());
}

void GameApplication::OnDestroyed()
{
    ShutDown().Forget();
}

void GameApplication::OnApplicationQuit()
{
    Clock::Get().SetTimeScale(1);
}

void GameApplication::Update()
{
    GameModuleManager::Instance()->Update();
}

void GameApplication::LateUpdate()
{
    GameModuleManager::Instance()->LateUpdate();
}

void GameApplication::FixedUpdate()
{
    GameModuleManager::Instance()->FixedUpdate();
}

void GameApplication::AddGameEntry()
{
    const std::string* resource = Engine::Runtime::Current().Settings().TextResources.Find("GameEntry");
    // Trimmed, so a line break at the end of the text does not spoil the lookup. An unknown name
    // is logged, and the application goes on with the framework's modules alone.
    const std::string name(resource ? Trim(*resource) : "Game.GameEntry");
    if (const auto entry = GameEntries::Create(name))
        entry->RegisterGameModules();
    else
        Log::Error("Can't find game entry class: " + name);
}

Task<> GameApplication::StartUp()
{
    try
    {
        co_await GameModuleManager::Instance()->Startup();
    }
    catch (const std::exception& failure)
    {
        // The failure stops here, so the flag below is set after a failed start-up too. The
        // modules behind the failed one have not been started.
        Log::Exception(failure);
    }
    m_startupOver = true;
}

Task<> GameApplication::ShutDown()
{
    co_await GameModuleManager::Instance()->Shutdown();
    // Must follow the last Shutdown: once a module is destroyed its Instance() answers none, and
    // others may still ask for it while they shut down.
    GameModuleManager::Instance()->DestroyAllGameModules();
}

}

/*
 * Holds the modules in the order of their registration and leads every operation through that
 * list. Start-up and shutdown await one module before they turn to the next, while a tick calls
 * just those that ask for it at that moment.
 */
#include "Framework/Runtime/GameModuleManager.h"

namespace Framework::Runtime
{

void GameModuleManager::AddGameModule(Checked<GameModule> module)
{
    m_gameModules.emplace_back(*module);
}

Task<> GameModuleManager::Startup()
{
    return RunInTurn(&GameModule::Startup);
}

Task<> GameModuleManager::Shutdown()
{
    return RunInTurn(&GameModule::Shutdown);
}

void GameModuleManager::DestroyAllGameModules()
{
    for (const auto& module : m_gameModules)
        module->Destroy();
    // Also ends a start-up that is still waiting in RunInTurn: when it resumes, its index is no
    // longer below the size, now 0.
    m_gameModules.clear();
}

void GameModuleManager::Update()
{
    Tick(&GameModule::IsUpdatable, &GameModule::Update);
}

void GameModuleManager::LateUpdate()
{
    Tick(&GameModule::IsLateUpdatable, &GameModule::LateUpdate);
}

void GameModuleManager::FixedUpdate()
{
    Tick(&GameModule::IsFixedUpdatable, &GameModule::FixedUpdate);
}

Task<> GameModuleManager::RunInTurn(Task<> (GameModule::*operation)())
{
    // By index: the list is emptied when the application ends during its start-up.
    for (size_t i = 0; i < m_gameModules.size(); ++i)
        co_await (*m_gameModules[i].*operation)();
}

void GameModuleManager::Tick(bool (GameModule::*wants)() const, void (GameModule::*tick)())
{
    // The size is read again at each step, so the list may grow or be emptied by a module's own
    // tick.
    for (size_t i = 0; i < m_gameModules.size(); ++i)
    {
        if (GameModule& module = *m_gameModules[i]; (module.*wants)())
            (module.*tick)();
    }
}

}

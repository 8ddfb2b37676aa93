#pragma once

#include "Framework/Runtime/GameModule.h"

namespace Framework::Runtime
{

/// The list of modules, whose order is the order of everything that they do.
class GameModuleManager : public Singleton<GameModuleManager>
{
public:
    void AddGameModule(Checked<GameModule> module);

    /// One module after another; the first failure ends the sequence and fails the task.
    Task<> Startup();
    Task<> Shutdown();
    void DestroyAllGameModules();

    void Update();
    void LateUpdate();
    void FixedUpdate();

private:
    Task<> RunInTurn(Task<> (GameModule::*operation)());
    void Tick(bool (GameModule::*wants)() const, void (GameModule::*tick)());

    std::vector<Ref<GameModule>> m_gameModules;
};

}

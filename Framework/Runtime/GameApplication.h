#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"
#include "Framework/Runtime/Namespaces.h"

#include <optional>

namespace Framework::Runtime
{

/// The one object through which the engine drives the modules.
class GameApplication : public Component
{
public:
    /// Puts the application into the current runtime's scene, which begins the start-up.
    static GameApplication& Launch();

    /// Done when the last module has started, or one has failed.
    bool IsStartupOver() const { return m_startupOver; }

    /// Adds the framework's own modules, which start before the game entry's. A test that starts modules without an
    /// application takes the same list from here, so that a module added to it starts there as well.
    static void AddFrameworkModules();

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnApplicationQuit() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

    static void AddGameEntry();
    Task<> StartUp();
    static Task<> ShutDown();

    bool m_startupOver = false;
};

}

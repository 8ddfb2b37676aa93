#pragma once

#include "Desktop/Sandbox/Sandbox.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Framework/Runtime/Namespaces.h"
#include "Server/LocalServer.h"
#include "Tests/Support/TemporaryFolder.h"

namespace Driver
{

using namespace Framework::Runtime;

struct Options
{
    uint64_t Seed = 1;
    DateTime Now;
    std::string DataDir;   ///< Empty: a temporary one.
    std::string ServerUrl; ///< Empty: a back end of its own.
    /// Meets every request to its own back end, from the first. The game's errors are then expected, and not counted.
    Server::FaultHook Faults;
    bool Tutorial = false; ///< False: every tutorial counts as finished.
};

/// The game without a window, at 60 steps a second as fast as the machine goes.
class Session
{
public:
    /// Returns once the game has started, or once a message box asks something before it can.
    explicit Session(Options options);

    /// Quits as a player would, moves the calendar on, and starts again.
    void Restart(double secondsLater);
    void Quit();

    void Step(int frames = 1);
    void Wait(double seconds);

    /// Throws, naming `what`, after a minute of the game's clock.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what);

    /// Runs `play`, with `check` after each of its steps. It must not restart the game.
    void Watch(const std::function<void()>& play, std::function<void()> check);

    /// Holds over a restart.
    void SetSandbox(Desktop::Sandbox::Manner answers);

    /// While its own back end is down, every request is refused, and the errors that the game logs are not counted.
    void SetBackEndDown(bool down);

    /// The errors that the game has logged.
    int ErrorCount() const { return m_errorCount; }

private:
    void Start(DateTime now);

    Tests::TemporaryFolder m_temporaryFolder;
    Options m_options;
    int m_errorCount = 0;
    bool m_backEndDown = false;
    Desktop::Sandbox::Manner m_sandbox = Desktop::Sandbox::Manner::Yes;
    std::function<void()> m_check;
    Log::Sink m_sink;
    std::optional<Server::LocalServer> m_server;
    std::optional<Engine::Runtime> m_runtime;
};

}

#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Framework/Runtime/Namespaces.h"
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
};

/// The game without a window, at 60 steps a second as fast as the machine goes.
class Session
{
public:
    /// Returns once the game has started.
    explicit Session(Options options);

    /// Quits as a player would, moves the calendar on, and starts again.
    void Restart(double secondsLater);
    void Quit() { m_runtime.reset(); }

    void Step(int frames = 1);
    void Wait(double seconds);

    /// Throws, naming `what`, after a minute of the game's clock.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what);

    /// The errors that the game has logged.
    int ErrorCount() const { return m_errorCount; }

private:
    void Start(DateTime now);

    Tests::TemporaryFolder m_temporaryFolder;
    Options m_options;
    int m_errorCount = 0;
    Log::Sink m_sink;
    std::optional<Engine::Runtime> m_runtime;
};

}

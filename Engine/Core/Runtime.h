#pragma once

#include "Engine/Core/DateTime.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Service.h"

#include <array>
#include <deque>
#include <memory>
#include <optional>

namespace Engine
{

/// Everything that a run takes from outside.
struct RuntimeSettings
{
    std::optional<uint64_t> Seed; ///< None: a new one each run.
    std::optional<DateTime> Now;  ///< None: the machine's calendar.
    std::string InstallFolder;    ///< Holds "Assets". Empty: the one above the program's folder.
    std::string DataFolder;       ///< For the player's own files. Empty: nothing is written.

    /// A frame waits for the requests in flight, so that the network's speed cannot change a run.
    bool WaitForRequests = false;

    /// The built-in text resources, by name.
    OrderedMap<std::string, std::string> TextResources;
};

/// One run of the engine: it owns every service, object and task. There is one at a time, and the next starts clean.
class Runtime
{
public:
    static constexpr double FrameTime = 1.0 / 60;

    explicit Runtime(RuntimeSettings settings = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Tells the scene that the application quits, destroys it, and drops the tasks that still wait.
    ~Runtime();

    /// Throws when there is none.
    static Runtime& Current();

    /// False while a runtime ends, and between two.
    static bool IsRunning();

    const RuntimeSettings& Settings() const { return m_settings; }

    /// Runs one frame, all but the drawing. Never throws.
    void Step(double realSeconds = FrameTime);

    /// Asks whoever runs the frames to stop.
    void RequestQuit() { m_quitRequested = true; }
    bool IsQuitRequested() const { return m_quitRequested; }

private:
    friend class ServiceBase;

    RuntimeSettings m_settings;
    std::vector<ServiceBase*> m_slots;
    std::vector<std::unique_ptr<ServiceBase>> m_services;
    std::array<std::deque<std::function<void()>>, static_cast<size_t>(Phase::Free) + 1> m_steps;
    bool m_quitRequested = false;
    bool m_ending = false;
};

}

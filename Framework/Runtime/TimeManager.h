#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Tasks/Waits.h"
#include "Framework/Runtime/GameModule.h"

namespace Framework::Runtime
{

/// Every timer of the game. A running timer holds its name, unless that is empty: stop it before starting it anew.
/// A timer ends when a callback fails, and with its callbacks' owner.
class TimeManager : public SingletonGameModule<TimeManager>
{
public:
    Task<> Startup() override;
    Task<> Shutdown() override;

    /// Under a name that is taken, these three log a failure and do nothing.
    void AddDelayedAction(float seconds, Action action, const std::string& name = {}, bool ignoreTimeScale = false);
    void FixedDelayAction(float seconds, Action action, const std::string& name = {});
    void AddFrameDelayedAction(int frames, Action action, const std::string& name = {});

    /// Tickers run until they are stopped: `endTime` and `finished` have no effect. The interval is milliseconds of
    /// game time, milliseconds of real time, and frames. Under a name that is taken they do nothing.
    void AddTimeTicker(const std::string& name, int64_t endTime, Action looping, const Action& finished, int interval);
    void AddFixedTimeTicker(const std::string& name, int64_t endTime, Action looping, const Action& finished,
                            int interval);
    void AddFrameTicker(const std::string& name, int64_t endTime, Action looping, const Action& finished, int interval);

    /// Counts `endTime` milliseconds down; below 1, it finishes inside the call. The name is free again when
    /// `finished` runs. Under a name that is taken it does nothing.
    void AddCountdownTicker(const std::string& name, int64_t endTime, Action looping, Action finished, int interval,
                            bool ignoreTimeScale = false);

    void StopTimer(std::string_view name);

private:
    using Work = std::function<Task<>(Cancellation handle)>;

    Task<> RunAsync(std::string name, Work work);
    void AddTicker(const std::string& name, std::function<Wait()> interval, Action looping);
    void Release(const std::string& name, const Cancellation& handle);
    void StopAll();

    OrderedMap<std::string, Cancellation> m_tasks;
    std::vector<Cancellation> m_AllTask;
};

inline TimeManager& Timers()
{
    return *TimeManager::Instance();
}

}

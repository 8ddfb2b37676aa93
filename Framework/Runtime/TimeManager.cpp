/*
 * Runs the game's timers as coroutines that wait, call back and then wait again or end. The public
 * methods pick a kind of wait and pass it as work to RunAsync, which files a Cancellation under
 * the timer's name and in a list, awaits the work and takes both entries out again. Stopping a
 * timer cancels that handle, which the waits and the countdown watch.
 */
#include "Framework/Runtime/TimeManager.h"

#include "Engine/Core/Log.h"

namespace Framework::Runtime
{
namespace
{

TimeBase BaseOf(bool ignoreTimeScale)
{
    return ignoreTimeScale ? TimeBase::Real : TimeBase::Scaled;
}

// The handle comes last in these coroutines, so that std::bind_front can fix the other arguments
// and RunAsync can supply it.
Task<> CallOnceAsync(Wait delay, Action action, Cancellation handle)
{
    co_await std::move(delay).Unless(handle);
    action();
}

// Takes a function rather than a Wait, because each round needs a fresh one. The first call comes
// after one full interval.
Task<> TickAsync(std::function<Wait()> interval, Action looping, Cancellation handle)
{
    while (!looping.IsOrphaned())
    {
        co_await interval().Unless(handle);
        looping();
    }
}

/// `ending` runs when the time is up, and not when the countdown was stopped.
Task<> CountDownAsync(double remaining, int interval, TimeBase base, Action looping, Action ending, Cancellation handle)
{
    // Doubles: a day's milliseconds are beyond what a float can count a frame off.
    constexpr double Rounding = 1e-3;
    // With 2500 ms, an interval of 1000 and frames of 500 ms, `looping` runs at 1000 and 2000 and
    // `ending` at 2500.
    for (double intervalLeft = interval; remaining > Rounding && !looping.IsOrphaned();)
    {
        co_await NextFrame().Unless(handle);
        const double elapsed = Clock::Get().DeltaTime(base) * 1000;
        remaining -= elapsed;
        intervalLeft -= elapsed;
        if (intervalLeft <= Rounding)
        {
            // Starts from the full interval and drops the overshoot: at 30 ms a frame, an interval
            // of 100 fires on every fourth frame.
            intervalLeft = interval;
            looping();
        }
    }
    // `looping` may have stopped the timer in the very frame that used up the time, so the handle
    // is asked again.
    if (remaining <= Rounding && !handle.IsCancelled())
        ending();
}

}

Task<> TimeManager::Startup()
{
    co_return;
}

Task<> TimeManager::Shutdown()
{
    StopAll();
    co_return;
}

void TimeManager::AddDelayedAction(float seconds, Action action, const std::string& name, bool ignoreTimeScale)
{
    const Wait delay = Delay(ToInt(seconds * 1000), BaseOf(ignoreTimeScale));
    RunAsync(name, std::bind_front(CallOnceAsync, delay, std::move(action))).Forget();
}

void TimeManager::FixedDelayAction(float seconds, Action action, const std::string& name)
{
    AddDelayedAction(seconds, std::move(action), name, true);
}

void TimeManager::AddFrameDelayedAction(int frames, Action action, const std::string& name)
{
    RunAsync(name, std::bind_front(CallOnceAsync, DelayFrames(frames), std::move(action))).Forget();
}

void TimeManager::AddTimeTicker(const std::string& name, int64_t /*endTime*/, Action looping,
                                const Action& /*finished*/, int interval)
{
    AddTicker(name, [interval] { return Delay(interval); }, std::move(looping));
}

void TimeManager::AddFixedTimeTicker(const std::string& name, int64_t /*endTime*/, Action looping,
                                     const Action& /*finished*/, int interval)
{
    AddTicker(name, [interval] { return Delay(interval, TimeBase::Real); }, std::move(looping));
}

void TimeManager::AddFrameTicker(const std::string& name, int64_t /*endTime*/, Action looping,
                                 const Action& /*finished*/, int interval)
{
    AddTicker(name, [interval] { return DelayFrames(interval); }, std::move(looping));
}

void TimeManager::AddCountdownTicker(const std::string& name, int64_t endTime, Action looping, Action finished,
                                     int interval, bool ignoreTimeScale)
{
    // Comes before the check of `endTime`, so a taken name does not call `finished` either.
    if (m_tasks.Contains(name))
        return;
    if (endTime < 1)
    {
        finished();
        return;
    }
    RunAsync(name, [=, this](const Cancellation& handle) {
        // Releases the name first, so that `finished` can start a new timer under it. RunAsync
        // releases once more at its end, which the comparison of handles in Release makes harmless
        // to that new timer.
        const Action ending(this, [=, this] {
            Release(name, handle);
            finished();
        });
        return CountDownAsync(static_cast<double>(endTime), interval, BaseOf(ignoreTimeScale), looping, ending, handle);
    }).Forget();
}

void TimeManager::StopTimer(std::string_view name)
{
    if (const Cancellation* handle = m_tasks.Find(name))
    {
        handle->Cancel();
        m_tasks.Erase(name);
    }
}

// Name and work are taken by value, as the coroutine needs them long after the caller's arguments
// are gone.
Task<> TimeManager::RunAsync(std::string name, Work work)
{
    if (m_tasks.Contains(name))
        throw Error(Format("the timer \"{0}\" is already running", name));

    const Cancellation handle;
    if (!name.empty())
        m_tasks.Set(name, handle);
    // Unnamed timers are found only here, so StopAll works from this list.
    m_AllTask.push_back(handle);
    try
    {
        co_await work(handle);
    }
    catch (const std::exception& failure)
    {
        // A stopped wait is told from a real failure by its text alone. Either way the code goes
        // on to Release, so a failed callback frees its name too.
        if (std::string_view(failure.what()).find("was canceled.") == std::string_view::npos)
            Log::Error(failure.what());
    }
    Release(name, handle);
}

void TimeManager::AddTicker(const std::string& name, std::function<Wait()> interval, Action looping)
{
    if (!m_tasks.Contains(name))
        RunAsync(name, std::bind_front(TickAsync, std::move(interval), std::move(looping))).Forget();
}

void TimeManager::Release(const std::string& name, const Cancellation& handle)
{
    std::erase(m_AllTask, handle);

    // After a stop, the name may already belong to a newer timer.
    if (const Cancellation* holder = m_tasks.Find(name); holder && *holder == handle)
        m_tasks.Erase(name);
}

void TimeManager::StopAll()
{
    // Walks a list of its own, so that a Release set off by a Cancel cannot change it during the
    // loop.
    for (const Cancellation& handle : std::exchange(m_AllTask, {}))
        handle.Cancel();
    m_tasks.Clear();
}

}

/*
 * A Wait is a condition that a coroutine suspends on, and the free functions build the usual ones
 * from the clock. Awaiting one enrols it with the Scheduler; IsOver then tells whether it has
 * ended, and await_resume turns a cancellation or a stored failure into an exception inside the
 * waiting coroutine.
 */
#include "Engine/Tasks/Waits.h"

#include "Engine/Tasks/Scheduler.h"

namespace Engine
{

Wait Wait::Unless(Cancellation cancellation) &&
{
    m_cancellation = std::move(cancellation);
    return std::move(*this);
}

void Wait::await_suspend(std::coroutine_handle<> waiter)
{
    m_waiter = waiter;
    m_startFrame = Clock::Get().FrameCount();
    // The list holds a bare pointer, so the Wait must neither move nor die while it is enrolled.
    Scheduler::Get().m_waits.push_back(this);
}

void Wait::await_resume() const
{
    if (m_cancellation && m_cancellation->IsCancelled())
        throw Cancelled();
    if (m_failure)
        std::rethrow_exception(m_failure);
}

bool Wait::IsOver()
{
    try
    {
        return (m_cancellation && m_cancellation->IsCancelled()) || m_isOver();
    }
    catch (const std::exception&)
    {
        // Kept for await_resume, so that the failure surfaces in the coroutine that waits.
        m_failure = std::current_exception();
        return true;
    }
}

Wait Delay(double milliseconds, TimeBase base)
{
    // Sixty sixtieths must make a second, however they were rounded.
    constexpr double Rounding = 1e-7;
    const Clock& clock = Clock::Get();
    // Counted from this call, not from the co_await.
    const double due = clock.Time(base) + milliseconds / 1000 - Rounding;
    return Wait([&clock, base, due] { return clock.Time(base) >= due; });
}

Wait DelayFrames(int frames)
{
    const Clock& clock = Clock::Get();
    return Wait([&clock, due = clock.FrameCount() + frames] { return clock.FrameCount() >= due; });
}

Wait NextFrame()
{
    return DelayFrames(1);
}

Wait WaitUntil(std::function<bool()> condition)
{
    return Wait(std::move(condition));
}

}

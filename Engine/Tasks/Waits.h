#pragma once

#include "Engine/Core/Clock.h"
#include "Engine/Tasks/Task.h"

#include <functional>

namespace Engine
{

/// A request to stop, shared by its copies. Cancelling twice is harmless.
class Cancellation
{
public:
    void Cancel() const { *m_cancelled = true; }
    bool IsCancelled() const { return *m_cancelled; }
    bool operator==(const Cancellation&) const = default;

private:
    std::shared_ptr<bool> m_cancelled = std::make_shared<bool>(false);
};

/// Something to `co_await`. It ends in the waits phase of a later frame, never of this one; waits that end in one
/// frame go on in the order in which they began.
class [[nodiscard]] Wait
{
public:
    explicit Wait(std::function<bool()> isOver) : m_isOver(std::move(isOver)) {}

    /// Once that is cancelled, the wait ends by throwing Cancelled.
    Wait Unless(Cancellation cancellation) &&;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const;

private:
    friend class Scheduler;

    bool IsOver();

    std::function<bool()> m_isOver;
    std::optional<Cancellation> m_cancellation;
    std::exception_ptr m_failure;
    std::coroutine_handle<> m_waiter;
    int64_t m_startFrame = 0;
};

Wait Delay(double milliseconds, TimeBase base = TimeBase::Scaled);
Wait DelayFrames(int frames);
Wait NextFrame();

/// Asks once a frame. A condition that throws fails the wait.
Wait WaitUntil(std::function<bool()> condition);

}

/*
 * Carries a coroutine's outcome to those who await it, and keeps the coroutine registered with the
 * scheduler while its frame exists.
 */
#include "Engine/Tasks/TaskState.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Tasks/Scheduler.h"

namespace Engine::Detail
{

TaskStateBase::~TaskStateBase()
{
    if (!Failure || m_observed)
        return;
    try
    {
        std::rethrow_exception(Failure);
    }
    catch (const std::exception& failure)
    {
        // Cancellation is not reported as a failure.
        if (!dynamic_cast<const Cancelled*>(&failure))
            Log::Exception(failure);
    }
}

void TaskStateBase::Finish()
{
    // Set first, because resumed waiters ask for the result at once. Emptying Waiters keeps their
    // awaiters' destructors from erasing in the list being walked.
    m_done = true;
    for (const auto waiter : std::exchange(Waiters, {}))
        waiter.resume();
}

void TaskStateBase::ThrowUnlessSucceeded()
{
    if (!m_done)
        throw Error("the task has not finished");
    // Set before throwing, so that a failure handed to a caller is not logged as well.
    m_observed = true;
    if (Failure)
        std::rethrow_exception(Failure);
}

void Abandon(const std::shared_ptr<TaskStateBase>& state)
{
    if (state->IsDone() || !Runtime::IsRunning())
        return;
    // Later, because this is called from destructors.
    Scheduler::Get().Post([state] {
        state->Failure = std::make_exception_ptr(Cancelled());
        state->Finish();
    });
}

PromiseBase::PromiseBase(const Object* self, std::coroutine_handle<> coroutine, std::shared_ptr<TaskStateBase> state)
    : m_state(std::move(state)), m_self(self)
{
    auto& coroutines = Scheduler::Get().m_coroutines;
    m_entry = coroutines.insert(coroutines.end(), coroutine);
}

PromiseBase::~PromiseBase()
{
    Scheduler::Get().m_coroutines.erase(m_entry);
}

void PromiseBase::Final::await_suspend(std::coroutine_handle<> coroutine) const noexcept
{
    // Destroying the coroutine frees the promise, so the state is moved out first. Waiters resume
    // only after the frame is gone.
    const auto state = std::move(Promise.m_state);
    coroutine.destroy();
    state->Finish();
}

}

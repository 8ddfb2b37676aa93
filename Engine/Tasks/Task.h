#pragma once

#include "Engine/Tasks/TaskState.h"

namespace Engine
{

/// The result of a coroutine, which starts at once and runs up to its first wait inside the call.
///
/// A member coroutine of an Object keeps that object's memory, so it can ask IsDestroyed() after a wait.
/// Coroutines take their arguments by value, and a lambda with captures is never one.
template <class T = void>
class [[nodiscard]] Task
{
public:
    using State = Detail::TaskState<T>;
    using promise_type = Detail::Promise<T>;

    Task(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    bool IsDone() const { return m_state->IsDone(); }

    /// The value of a finished task; throws its failure.
    T Result() const { return m_state->Result(); }

    /// Lets it run on with nobody waiting. A failure is then logged.
    void Forget() const {}

    Detail::TaskAwaiter<T> operator co_await() const { return Detail::TaskAwaiter<T>(m_state); }

private:
    std::shared_ptr<State> m_state;
};

/// A task that is finished by hand, before or after it is awaited. The first outcome wins, and those who wait go on
/// inside that call. Copies share the task; when the last is dropped unfinished, the task is cancelled.
template <class T = void>
class Completion
{
public:
    Task<T> GetTask() const { return m_keeper->State; }

    template <class... Value>
    bool TrySetResult(Value&&... value) const
    {
        const auto state = m_keeper->State;
        if (state->IsDone())
            return false;
        state->Value.emplace(std::forward<Value>(value)...);
        state->Finish();
        return true;
    }

    bool TrySetException(const std::exception_ptr& failure) const
    {
        const auto state = m_keeper->State;
        if (state->IsDone())
            return false;
        state->Failure = failure;
        state->Finish();
        return true;
    }

private:
    struct Keeper
    {
        std::shared_ptr<Detail::TaskState<T>> State = std::make_shared<Detail::TaskState<T>>();

        ~Keeper() { Detail::Abandon(State); }
    };

    std::shared_ptr<Keeper> m_keeper = std::make_shared<Keeper>();
};

}

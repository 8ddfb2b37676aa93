#pragma once

#include "Engine/Core/Object.h"

#include <coroutine>
#include <list>
#include <optional>
#include <vector>

/// The workings of Task and Completion.
namespace Engine::Detail
{

/// What a task's maker and its awaiters share. A failure that nobody asked for is logged when the last lets go.
class TaskStateBase
{
public:
    std::exception_ptr Failure;
    std::vector<std::coroutine_handle<>> Waiters;

    ~TaskStateBase();

    bool IsDone() const { return m_done; }
    void Finish();

protected:
    void ThrowUnlessSucceeded();

private:
    bool m_done = false;
    bool m_observed = false;
};

/// Cancels a task that can no longer finish, so that nobody waits for ever.
void Abandon(const std::shared_ptr<TaskStateBase>& state);

template <class T>
class TaskState : public TaskStateBase
{
public:
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> Value;

    T Result()
    {
        ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>)
            return *Value;
    }
};

template <class T>
class TaskAwaiter
{
public:
    explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) : m_state(std::move(state)) {}
    TaskAwaiter(const TaskAwaiter&) = delete;
    ~TaskAwaiter() { std::erase(m_state->Waiters, m_waiter); }

    bool await_ready() const { return m_state->IsDone(); }
    void await_suspend(std::coroutine_handle<> waiter) { m_state->Waiters.push_back(m_waiter = waiter); }
    T await_resume() const { return m_state->Result(); }

private:
    std::shared_ptr<TaskState<T>> m_state;
    std::coroutine_handle<> m_waiter;
};

/// A coroutine frees itself when it ends; until then the scheduler knows it, to free it if the runtime ends first.
class PromiseBase
{
public:
    struct Final
    {
        PromiseBase& Promise;

        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> coroutine) const noexcept;
        void await_resume() const noexcept {}
    };

    PromiseBase(const Object* self, std::coroutine_handle<> coroutine, std::shared_ptr<TaskStateBase> state);
    ~PromiseBase();

    std::suspend_never initial_suspend() const noexcept { return {}; }
    Final final_suspend() noexcept { return {*this}; }
    void unhandled_exception() { m_state->Failure = std::current_exception(); }

protected:
    std::shared_ptr<TaskStateBase> m_state;

private:
    Pin m_self;
    std::list<std::coroutine_handle<>>::iterator m_entry;
};

template <class T>
class PromiseResult : public PromiseBase
{
public:
    using PromiseBase::PromiseBase;
    void return_value(T value) { static_cast<TaskState<T>&>(*m_state).Value.emplace(std::move(value)); }
};

template <>
class PromiseResult<void> : public PromiseBase
{
public:
    using PromiseBase::PromiseBase;
    void return_void() {}
};

template <class T>
class Promise : public PromiseResult<T>
{
public:
    Promise() : Promise(static_cast<const Object*>(nullptr)) {}

    /// The compiler passes a member coroutine's `*this` first.
    template <class Self, class... Arguments>
        requires std::is_convertible_v<Self*, const Object*>
    explicit Promise(Self& self, Arguments&... /*arguments*/) : Promise(static_cast<const Object*>(&self))
    {}

    std::shared_ptr<TaskState<T>> get_return_object() { return std::static_pointer_cast<TaskState<T>>(this->m_state); }

private:
    explicit Promise(const Object*&& self)
        : PromiseResult<T>(self, std::coroutine_handle<Promise>::from_promise(*this), std::make_shared<TaskState<T>>())
    {}
};

}

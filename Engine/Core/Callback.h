#pragma once

#include "Engine/Core/Object.h"

#include <functional>
#include <memory>

namespace Engine
{

/// Marks a function whose captures outlive every call: values, or a test's locals.
template <class Function>
struct Unowned
{
    Function Call;
};

template <class Function>
Unowned(Function) -> Unowned<Function>;

/// A function to be called later. One that captures must name an owner, and does nothing once the owner is destroyed:
///
///     {this, &ShopView::Refresh}      {this, [this, id] { Buy(id); }}      [] { Save(); }      {}
///
/// The function may leave out the arguments. It may replace or drop its own Callback while it runs.
template <class... Arguments>
class Callback
{
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    Callback(Unowned<Function> function) : m_function(Wrap(std::move(function.Call)))
    {}

    template <class Function>
        requires std::is_empty_v<Function> &&
                 (std::is_invocable_v<Function, Arguments...> || std::is_invocable_v<Function>)
    Callback(Function function) : m_function(Wrap(function))
    {}

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : m_owner(static_cast<const Object*>(owner))
    {
        if constexpr (std::is_member_function_pointer_v<Function>)
            m_function = Wrap(std::bind_front(function, owner));
        else
            m_function = Wrap(std::move(function));
    }

    /// Whether calling it would do anything.
    explicit operator bool() const { return m_function && !IsOrphaned(); }

    /// Whether it had an owner that is now destroyed.
    bool IsOrphaned() const { return m_owner.IsExpired(); }

    void operator()(Arguments... arguments) const
    {
        if (const auto function = m_function; function && !IsOrphaned())
            (*function)(std::forward<Arguments>(arguments)...);
    }

private:
    using Stored = std::function<void(Arguments...)>;

    template <class Function>
    static std::shared_ptr<Stored> Wrap(Function function)
    {
        return std::make_shared<Stored>([function = std::move(function)](Arguments... arguments) mutable {
            if constexpr (std::is_invocable_v<Function&, Arguments...>)
                static_cast<void>(function(std::forward<Arguments>(arguments)...));
            else
                static_cast<void>(function());
        });
    }

    Ref<const Object> m_owner;
    std::shared_ptr<Stored> m_function;
};

using Action = Callback<>;

}

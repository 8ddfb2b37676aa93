#pragma once

#include "Engine/Core/Object.h"

#include <any>
#include <string>
#include <string_view>

namespace Engine
{

/// The one argument of an event or a named message: nothing, a value, or an object.
class Payload
{
public:
    Payload() = default;

    template <class T>
        requires(!std::is_same_v<T, Payload>)
    Payload(T value)
    {
        if constexpr (std::is_convertible_v<T, Ref<Object>>)
            m_value = Ref<Object>(value);
        else if constexpr (std::is_convertible_v<T, std::string_view>)
            m_value = std::string(value);
        else
            m_value = std::move(value);
    }

    bool IsEmpty() const { return !m_value.has_value(); }

    /// The value if it is a T, else null.
    template <class T>
    const T* Find() const
    {
        return std::any_cast<T>(&m_value);
    }

    /// The value; throws when it is of another type. An object is asked for as a Ref, empty when of another class.
    template <class T>
    T As() const
    {
        if constexpr (std::is_same_v<T, Payload>)
            return *this;
        else if constexpr (IsRef<T> && !std::is_same_v<T, Ref<Object>>)
            return As<Ref<Object>>().template As<std::remove_pointer_t<decltype(T().Get())>>();
        else if (const T* value = Find<T>())
            return *value;
        else
            throw Error("expected a payload of " + ShortName(typeid(T)) + ", found " + ShortName(m_value.type()));
    }

private:
    template <class T>
    static constexpr bool IsRef = requires(T value) { value.IsExpired(); };

    std::any m_value;
};

/// Calls a handler method, which takes nothing, the Payload, or the payload's value.
template <class Class, class Result, class... Argument>
void Deliver(Object& receiver, Result (Class::*method)(Argument...), [[maybe_unused]] const Payload& payload)
{
    static_assert(sizeof...(Argument) <= 1, "a handler takes one argument at most");
    static_cast<void>((static_cast<Class&>(receiver).*method)(payload.As<std::remove_cvref_t<Argument>>()...));
}

}

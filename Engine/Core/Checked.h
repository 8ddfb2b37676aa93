#pragma once

#include "Engine/Core/Error.h"

#include <string>
#include <type_traits>
#include <typeinfo>

namespace Engine
{

/// The answer of a lookup that may find nothing. Using an empty one throws an Error that says what was missing.
/// It owns nothing: keep it only as long as what it points at.
template <class T>
class Checked
{
public:
    Checked(T* value = nullptr) : m_value(value) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Checked(const Checked<U>& other) : m_value(other.m_value), m_missing(other.m_missing)
    {}

    /// Nothing, with the message for whoever uses it all the same: "no row 7 in shop".
    static Checked Missing(std::string message)
    {
        Checked result;
        result.m_missing = std::move(message);
        return result;
    }

    explicit operator bool() const { return m_value != nullptr; }
    bool operator==(const Checked& other) const { return m_value == other.m_value; }

    /// The pointer, or null.
    T* Get() const { return m_value; }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (!m_value)
            throw Error(m_missing.empty() ? "no " + ShortName(typeid(T)) : m_missing);
        return *m_value;
    }

private:
    template <class>
    friend class Checked;

    T* m_value;
    std::string m_missing;
};

}

#pragma once

#include "Engine/Scene/Component.h"

#include <climits>
#include <cstddef>
#include <typeinfo>
#include <unordered_map>

namespace Engine
{

/// What `dynamic_cast<T*>(component)` answers, remembered for each concrete class of component. Scenes ask "is this
/// a T?" of every component many times a frame, and the runtime's cast compares class names at each step up the
/// classes, which made it a large part of building and drawing a screen.
///
/// For one concrete class the cast always shifts the address by the same amount, or always fails. Each thread keeps
/// its own answers.
template <class T>
T* ComponentCast(Component* component)
{
    constexpr std::ptrdiff_t Fails = PTRDIFF_MIN;
    if (!component)
        return nullptr;
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> shifts;
    const std::type_info* type = &typeid(*component);
    auto known = shifts.find(type);
    if (known == shifts.end())
    {
        T* cast = dynamic_cast<T*>(component);
        const std::ptrdiff_t shift =
            cast ? reinterpret_cast<const volatile char*>(cast) - reinterpret_cast<const volatile char*>(component)
                 : Fails;
        known = shifts.emplace(type, shift).first;
    }
    if (known->second == Fails)
        return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + known->second);
}

}

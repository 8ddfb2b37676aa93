#pragma once

#include "Engine/Core/Error.h"

#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Engine
{

class Object;

/// Ends an object's life: its OnDestroy runs and every Ref to it turns false. Its memory stays until the end of the
/// frame, so the caller may be one of its own methods. Nothing happens for null or a second time.
void Destroy(Object* object);

/// The base of whatever others refer to and may outlive. Made by New, owned by the runtime, ended by Destroy.
class Object
{
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsDestroyed() const { return !m_life->Alive; }

    /// The class's name without its namespaces.
    const std::string& TypeName() const { return ShortName(typeid(*this)); }

protected:
    Object();
    virtual ~Object();

    /// Refs to the object are still good while this runs.
    virtual void OnDestroy() {}

    /// True from the moment that Destroy is called.
    bool IsDying() const { return m_dying; }

private:
    template <class>
    friend class Ref;
    friend class Pin;
    friend class ObjectStore;
    friend void Destroy(Object* object);

    /// Shared with the Refs, and freed by the last of them.
    struct Life
    {
        int Users = 1;
        bool Alive = true;
    };
    static void ReleaseLife(Life* life);

    Life* m_life;
    Object* m_previous = nullptr;
    Object* m_next = nullptr;
    mutable int m_pins = 0;
    bool m_dying = false;
};

template <class T, class... Arguments>
T& New(Arguments&&... arguments)
{
    static_assert(std::is_base_of_v<Object, T>);
    return *new T(std::forward<Arguments>(arguments)...);
}

/// Refers to an object without owning it. It is false once the object is destroyed, and using it then throws.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Ref(object, object ? static_cast<const Object*>(object)->m_life : nullptr) {}
    Ref(T& object) : Ref(&object) {}
    Ref(const Ref& other) : Ref(other.m_object, other.m_life) {}
    Ref(Ref&& other) noexcept : m_object(other.m_object), m_life(std::exchange(other.m_life, nullptr)) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get(), other.m_life)
    {}

    ~Ref()
    {
        if (m_life)
            Object::ReleaseLife(m_life);
    }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(m_object, other.m_object);
        std::swap(m_life, other.m_life);
        return *this;
    }

    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

    /// Whether it once referred to an object that is now gone.
    bool IsExpired() const { return m_life && !m_life->Alive; }

    /// The living object, or null. The pointer is good for this frame.
    T* Get() const { return m_life && m_life->Alive ? m_object : nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (T* object = Get())
            return *object;
        throw Error((m_life ? "destroyed " : "no ") + ShortName(typeid(T)));
    }

    /// Empty unless the object is a U.
    template <class U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(Get());
    }

private:
    template <class>
    friend class Ref;

    Ref(T* object, Object::Life* life) : m_object(object), m_life(life)
    {
        if (m_life)
            ++m_life->Users;
    }

    T* m_object = nullptr;
    Object::Life* m_life = nullptr;
};

template <class T>
void Destroy(const Ref<T>& object)
{
    Destroy(object.Get());
}

/// Keeps an object's memory, though not its life, for as long as it is held.
class Pin
{
public:
    explicit Pin(const Object* object = nullptr) : m_object(object)
    {
        if (m_object)
            ++m_object->m_pins;
    }

    Pin(const Pin&) = delete;
    Pin& operator=(const Pin&) = delete;

    ~Pin()
    {
        if (m_object)
            --m_object->m_pins;
    }

private:
    const Object* m_object;
};

}

#pragma once

#include "Engine/Core/Object.h"

#include <functional>
#include <optional>
#include <string_view>

namespace Engine
{

class Fields;
class HandlerTable;
class SceneObject;

/// A behaviour or a look of a scene object. Made by SceneObject::AddComponent, and destroyed with its object.
/// A hook that throws is logged.
class Component : public Object
{
public:
    using Factory = Component& (*)();

    template <class T>
    static Component& Create()
    {
        return New<T>();
    }

    /// The object that carries it; not yet there in the constructor.
    SceneObject& Node() const { return *m_node; }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    /// Enabled, on an object that is active in the hierarchy: between OnEnable and OnDisable.
    bool IsRunning() const { return m_running; }

    /// Names the members that a layout sets and that a copy takes over. Overrides call their base's first.
    virtual void Describe(Fields& /*fields*/) {}

    /// The methods that named messages reach; gathered once for each class.
    const HandlerTable& Handlers();

    /// Calls `step` once a frame, after the tweens, until it answers false or the component stops running.
    void StartRoutine(std::function<bool()> step);
    void StopAllRoutines() { ++m_routineEpoch; }

protected:
    /// Once, when the object is first active; its layout's fields are set by then.
    virtual void OnCreated() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    /// Also when its object was never active, and OnCreated never ran.
    virtual void OnDestroyed() {}

    /// These two are called only while running: the object's size changed; a child came, went, moved in the order,
    /// changed its size, or was shown or hidden.
    virtual void OnRectChanged() {}
    virtual void OnChildrenChanged() {}

    virtual void OnApplicationQuit() {}

    /// Names this class's handlers with DORVO_HANDLER.
    virtual void RegisterHandlers(HandlerTable& /*handlers*/) {}

    /// The same for a base class, whose subclasses then need not repeat its handlers.
    virtual void RegisterCommonHandlers(HandlerTable& /*handlers*/) {}

private:
    friend class Scene;
    friend class SceneObject;

    enum Tick
    {
        Fixed,
        Frame,
        Late,
        TickCount
    };

    // A component that does not override one of these is never asked again.
    virtual void FixedUpdate() { m_ticks[Fixed].Wanted = false; }
    virtual void Update() { m_ticks[Frame].Wanted = false; }
    virtual void LateUpdate() { m_ticks[Late].Wanted = false; }

    void OnDestroy() final;

    /// Calls the hooks that the enabled and active flags now ask for.
    void Settle();

    SceneObject* m_node = nullptr;
    std::optional<Pin> m_nodePin;
    Factory m_factory = nullptr;
    int m_routineEpoch = 0;
    struct
    {
        bool Wanted = true;
        bool Listed = false;
    } m_ticks[TickCount];
    bool m_enabled = true;
    bool m_created = false;
    bool m_running = false;
};

/// The components that layouts can name.
namespace ComponentTypes
{

bool Register(std::string_view name, Component::Factory factory);

/// Null for an unknown name.
Component::Factory Find(std::string_view name);

}

}

/// In a component's .cpp, inside its namespace: lets layouts name the class.
#define DORVO_COMPONENT(Class)                                                                                         \
    [[maybe_unused]] static const bool registered##Class =                                                             \
        ::Engine::ComponentTypes::Register(#Class, &::Engine::Component::Create<Class>)

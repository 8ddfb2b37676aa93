#pragma once

#include "Engine/Core/Checked.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Service.h"
#include "Engine/Tasks/Task.h"
#include "Framework/Runtime/Namespaces.h"

namespace Framework::Runtime
{

/// A long-lived service. Modules start, tick, shut down and are destroyed in the order of their registration.
class GameModule : public Object
{
public:
    /// Every module registered earlier has finished its own.
    virtual Task<> Startup() = 0;
    virtual Task<> Shutdown() = 0;
    virtual void Destroy() = 0;

    /// Asked on every pass, from the first frame on: a module may be ticked before it has started.
    virtual bool IsUpdatable() const { return false; }
    virtual bool IsLateUpdatable() const { return false; }
    virtual bool IsFixedUpdatable() const { return false; }

    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
};

/// One T for each runtime, made at its first use.
template <class T, class Base = Object>
class Singleton : public Base
{
public:
    /// None once Destroy has run. An instance that was torn down without it is made again, but not while the
    /// runtime itself is ending.
    static Checked<T> Instance()
    {
        Slot& slot = Slot::Get();
        if (Destoryed())
            return nullptr;
        if (!slot.m_instance)
            slot.m_instance = New<T>();
        return slot.m_instance.Get();
    }

    /// For code that may run during teardown: whether Destroy has run, or the runtime is ending without one.
    static bool Destoryed()
    {
        const Slot& slot = Slot::Get();
        return slot.m_destroyed || (!slot.m_instance && !Engine::Runtime::IsRunning());
    }

    /// Gives up the instance for the rest of the run. The object itself lasts as long as the runtime.
    void Destroy() { Slot::Get().m_destroyed = true; } // NOLINT(modernize-use-override): only for a module.

private:
    struct Slot : Service<Slot>
    {
        Ref<T> m_instance;
        bool m_destroyed = false;
    };
};

/// The base of every manager.
template <class T>
using SingletonGameModule = Singleton<T, GameModule>;

}

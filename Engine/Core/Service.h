#pragma once

#include <functional>

namespace Engine
{

/// The stages of a frame, in order.
enum class Phase
{
    Input,
    Completions, ///< Finished loads, requests and host messages.
    FixedUpdate,
    Update,
    Waits,
    Tweens,
    Animation, ///< Rigs and clips.
    Routines,
    LateUpdate,
    Layout,
    Free,
};

class ServiceBase
{
public:
    ServiceBase() = default;
    ServiceBase(const ServiceBase&) = delete;
    ServiceBase& operator=(const ServiceBase&) = delete;
    virtual ~ServiceBase() = default;

protected:
    /// Has `step` called in that phase of every frame from now on.
    static void RunIn(Phase phase, std::function<void()> step);

    static size_t NewSlot();
    static ServiceBase& InSlot(size_t slot, ServiceBase* (*create)());
};

/// Something that each runtime has one of. It is made at its first use and ends with the runtime, after every Object
/// and task; its destructor must not use another service.
template <class T>
class Service : public ServiceBase
{
public:
    static T& Get()
    {
        static const size_t slot = NewSlot();
        return static_cast<T&>(InSlot(slot, []() -> ServiceBase* { return new T(); }));
    }
};

}

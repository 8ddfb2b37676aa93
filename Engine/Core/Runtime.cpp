/*
 * Starts, steps and ends a run, and keeps its services. A service type holds one slot number for
 * the life of the program, but its instance belongs to the current runtime, which makes it on
 * first use. Services add frame steps to a queue for each phase, and Step runs the queues in phase
 * order once the clock has advanced.
 */
#include "Engine/Core/Runtime.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ObjectStore.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tasks/Scheduler.h"

namespace Engine
{
namespace
{

Runtime* current = nullptr;

}

Runtime::Runtime(RuntimeSettings settings) : m_settings(std::move(settings))
{
    if (current)
        throw Error("another runtime is still running");
    if (m_settings.InstallFolder.empty())
        m_settings.InstallFolder = Files::InstallFolder();
    // Set before the services below are asked for, since Get reaches them through Current().
    current = this;
    if (m_settings.Seed)
        Random::Get().Seed(*m_settings.Seed);
    if (m_settings.Now)
        Clock::Get().SetNow(*m_settings.Now);
}

Runtime::~Runtime()
{
    // Quit still sees IsRunning as true; the destruction after it sees false.
    Scene::Get().Quit();
    m_ending = true;
    ObjectStore::Get().DestroyAll();
    Scheduler::Get().DropAll();
    ObjectStore::Get().FreeDestroyed();
    while (!m_services.empty())
        m_services.pop_back();
    current = nullptr;
}

Runtime& Runtime::Current()
{
    if (!current)
        throw Error("no runtime is running");
    return *current;
}

bool Runtime::IsRunning()
{
    return current && !current->m_ending;
}

void Runtime::Step(double realSeconds)
{
    Clock::Get().Advance(realSeconds);
    for (auto& steps : m_steps)
    {
        // By index: a step may be the first to use a service, which then adds its own.
        for (size_t i = 0; i < steps.size(); ++i)
            Guarded(steps[i]);
    }
}

void ServiceBase::RunIn(Phase phase, std::function<void()> step)
{
    Runtime::Current().m_steps.at(static_cast<size_t>(phase)).push_back(std::move(step));
}

size_t ServiceBase::NewSlot()
{
    static size_t count = 0;
    return count++;
}

ServiceBase& ServiceBase::InSlot(size_t slot, ServiceBase* (*create)())
{
    Runtime& runtime = Runtime::Current();
    if (slot >= runtime.m_slots.size())
        runtime.m_slots.resize(slot + 1);
    if (!runtime.m_slots[slot])
    {
        std::unique_ptr<ServiceBase> service(create());
        // The slot is looked up only now, because the constructor may have used other services and
        // so resized m_slots.
        runtime.m_slots[slot] = runtime.m_services.emplace_back(std::move(service)).get();
    }
    return *runtime.m_slots[slot];
}

}

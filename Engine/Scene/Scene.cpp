/*
 * Owns the root object and hooks the per-frame passes into the application's phases. Components
 * enter the tick lists through StartTicking when they begin to run, and each pass drops those that
 * stopped or do not override its hook. Routines sit in a separate list that is rebuilt each frame.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"

namespace Engine
{

Scene::Scene() : m_root(New<SceneObject>("Scene"))
{
    m_root->m_isRoot = true;
    m_root->SetSize(ScreenSize);
    m_root->RefreshActive();

    RunIn(Phase::FixedUpdate, [this] { RunFixedSteps(); });
    RunIn(Phase::Update, [this] { RunTick(Component::Frame, &Component::Update); });
    RunIn(Phase::Routines, [this] { RunRoutines(); });
    RunIn(Phase::LateUpdate, [this] { RunTick(Component::Late, &Component::LateUpdate); });
}

Ref<SceneObject> Scene::Find(std::string_view name) const
{
    if (!m_root)
        return nullptr;
    const Ref<SceneObject> top = m_root->Find(name);
    return top ? top : m_root->FindDescendant(name);
}

void Scene::Quit()
{
    for (const auto& component : Root().GetComponentsInChildren<Component>())
    {
        // An earlier component's hook may have destroyed this one.
        if (component)
            Guarded([&] { component->OnApplicationQuit(); });
    }
    // Walks a copy, since destroying an object may change the list of children.
    for (SceneObject* top : std::vector(Root().Children()))
        Destroy(top);
}

void Scene::StartTicking(Component& component)
{
    for (size_t tick = 0; tick < m_ticking.size(); ++tick)
    {
        // Listed keeps a component that is switched off and on between passes from being entered,
        // and so called, twice.
        if (auto& state = component.m_ticks[tick]; state.Wanted && !std::exchange(state.Listed, true))
            m_ticking[tick].emplace_back(component);
    }
}

void Scene::RunFixedSteps()
{
    // The remainder carries over: with steps of 0.02, a frame of 0.05 runs two and leaves 0.01 for
    // the next.
    for (m_fixedTime += Clock::Get().DeltaTime(); m_fixedTime >= Clock::FixedDeltaTime;)
    {
        m_fixedTime -= Clock::FixedDeltaTime;
        RunTick(Component::Fixed, &Component::FixedUpdate);
    }
}

void Scene::RunTick(Component::Tick tick, void (Component::*hook)())
{
    // Those that start running during the pass wait for the next one.
    auto& components = m_ticking.at(tick);
    // Indexing is needed because a hook may enable other components, which appends to this vector
    // and can move its storage.
    for (size_t i = 0, count = components.size(); i < count; ++i)
    {
        if (Component* component = components[i].Get(); component && component->IsRunning())
            Guarded([&] { (component->*hook)(); });
    }
    std::erase_if(components, [tick](const Ref<Component>& component) {
        // The assignment clears Listed for a component that is dropped, so StartTicking can enter
        // it again later.
        return !component ||
               !(component->m_ticks[tick].Listed = component->IsRunning() && component->m_ticks[tick].Wanted);
    });
}

void Scene::RunRoutines()
{
    // Taking the list out first lets a step start new routines, which land in the emptied
    // m_routines and wait for the next frame.
    for (Routine& routine : std::exchange(m_routines, {}))
    {
        // Stays false when the step throws, which ends the routine.
        bool goesOn = false;
        if (routine.Owner && routine.Owner->IsRunning() && routine.Owner->m_routineEpoch == routine.Epoch)
            Guarded([&] { goesOn = routine.Step(); });
        if (goesOn)
            m_routines.push_back(std::move(routine));
    }
}

}

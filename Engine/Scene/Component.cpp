/*
 * Drives a component's life cycle and keeps the registry of factories by name. Changes to the
 * enabled flag and the component's destruction both go through Settle, which compares what should
 * run with m_running and calls the hooks for the difference.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/HandlerTable.h"
#include "Engine/Scene/Scene.h"

#include <typeindex>

namespace Engine
{
namespace
{

OrderedMap<std::string, Component::Factory>& Factories()
{
    static OrderedMap<std::string, Component::Factory> factories;
    return factories;
}

}

void Component::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    Settle();
}

const HandlerTable& Component::Handlers()
{
    static std::unordered_map<std::type_index, HandlerTable> tables;
    // Keyed by the concrete class, so a subclass gets its own table. References into an
    // unordered_map survive later insertions, so the result stays valid.
    const auto [table, isNew] = tables.try_emplace(typeid(*this));
    if (isNew)
    {
        RegisterCommonHandlers(table->second);
        RegisterHandlers(table->second);
    }
    return table->second;
}

void Component::StartRoutine(std::function<bool()> step)
{
    // The epoch is stored with the routine: StopAllRoutines only raises the counter, and routines
    // with an older number are then dropped.
    Scene::Get().m_routines.push_back({this, m_routineEpoch, std::move(step)});
}

void Component::Settle()
{
    const auto isActive = [this] { return !IsDying() && m_node && m_node->IsActiveInHierarchy(); };
    if (!m_created && isActive())
    {
        m_created = true;
        Guarded([this] { OnCreated(); });
    }

    // Activity is asked again, since OnCreated may have switched the object off.
    if (m_running == (m_enabled && isActive()))
        return;
    // Flipped before the hook is called, so a nested Settle from inside OnEnable does not call it
    // twice.
    m_running = !m_running;
    if (m_running)
        Scene::Get().StartTicking(*this);
    else
        StopAllRoutines();
    Guarded([this] { m_running ? OnEnable() : OnDisable(); });
}

void Component::OnDestroy()
{
    // Once the component is dying this ends its run, so OnDisable comes before OnDestroyed.
    Settle();
    Guarded([this] { OnDestroyed(); });
    if (m_node)
        std::erase(m_node->m_components, this);
}

bool ComponentTypes::Register(std::string_view name, Component::Factory factory)
{
    Factories().Set(name, factory);
    return true;
}

Component::Factory ComponentTypes::Find(std::string_view name)
{
    const auto* factory = Factories().Find(name);
    return factory ? *factory : nullptr;
}

}

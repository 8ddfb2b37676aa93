/*
 * Advances each listed timeline once per animation phase and afterwards drops those whose
 * component has gone or stopped running.
 */
#include "Engine/Animation/Animations.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"

namespace Engine
{

Animations::Animations()
{
    RunIn(Phase::Animation, [this] { Step(); });
}

void Animations::Add(Component& component, Animated& timeline)
{
    // The flag makes a second Add harmless: a component that is disabled and enabled again between
    // two passes keeps its one entry.
    if (!std::exchange(timeline.m_listed, true))
        m_entries.push_back({component, &timeline});
}

void Animations::Step()
{
    // Those that a listener shows during the pass wait for the next one.
    const double seconds = Clock::Get().DeltaTime();
    // Goes by index, not iterator, because Advance may lead to Add, which can reallocate the
    // vector.
    for (size_t i = 0, count = m_entries.size(); i < count; ++i)
    {
        if (const Component* owner = m_entries[i].Owner.Get(); owner && owner->IsRunning())
            Guarded([&] { m_entries[i].Timeline->Advance(seconds); });
    }
    // Filters and updates the flag in one go: a dropped timeline gets m_listed = false, so its
    // next OnEnable can list it again. The owner is tested first, since a dead one took its
    // timeline with it.
    std::erase_if(m_entries, [](const Entry& entry) {
        return !entry.Owner || !(entry.Timeline->m_listed = entry.Owner->IsRunning());
    });
}

}

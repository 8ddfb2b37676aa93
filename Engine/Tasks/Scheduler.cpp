/*
 * Runs posted work and resumes finished waits, each in its own phase of the frame.
 */
#include "Engine/Tasks/Scheduler.h"

#include "Engine/Core/Log.h"

namespace Engine
{

Scheduler::Scheduler()
{
    RunIn(Phase::Completions, [this] { RunPosted(); });
    RunIn(Phase::Waits, [this] { ResumeDue(); });
}

void Scheduler::Post(std::function<void()> work)
{
    m_posted.push_back(std::move(work));
}

void Scheduler::DropAll()
{
    m_waits.clear();
    m_posted.clear();
    // Destroying a coroutine removes its entry through ~PromiseBase, which shortens the list.
    while (!m_coroutines.empty())
        m_coroutines.front().destroy();
}

void Scheduler::RunPosted()
{
    // Work posted meanwhile lands in the emptied list and waits for the next phase.
    for (const auto& work : std::exchange(m_posted, {}))
        Guarded(work);
}

void Scheduler::ResumeDue()
{
    const int64_t frame = Clock::Get().FrameCount();
    // Waits added by resumed coroutines lie past count and are left for later.
    for (size_t i = 0, count = m_waits.size(); i < count; ++i)
    {
        // Cleared before resuming, as the coroutine may then destroy its Wait.
        if (m_waits[i]->m_startFrame != frame && m_waits[i]->IsOver())
            std::exchange(m_waits[i], nullptr)->m_waiter.resume();
    }
    std::erase(m_waits, nullptr);
}

}

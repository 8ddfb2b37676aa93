#pragma once

#include "Engine/Tasks/Waits.h"

namespace Engine
{

/// Knows every unfinished coroutine, and wakes those whose wait is over.
class Scheduler : public Service<Scheduler>
{
public:
    Scheduler();

    size_t TaskCount() const { return m_coroutines.size(); }

    /// Runs `work` in the next completions phase, in the order of posting.
    void Post(std::function<void()> work);

    /// Frees the coroutines where they stand, without resuming any.
    void DropAll();

private:
    friend class Wait;
    friend class Detail::PromiseBase;

    void RunPosted();
    void ResumeDue();

    std::list<std::coroutine_handle<>> m_coroutines;
    std::vector<Wait*> m_waits;
    std::vector<std::function<void()>> m_posted;
};

}

#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Log.h"

#include <algorithm>
#include <vector>

namespace Engine
{

/// Callbacks that may add and remove each other while they are called. One that is added then waits for the next
/// call, and one that throws is logged.
template <class Argument>
class Listeners
{
public:
    /// Never 0, and never used twice.
    using Id = int64_t;

    Id Add(Callback<Argument> listener)
    {
        std::erase_if(m_entries, [](const auto& entry) { return !entry.second; });
        m_entries.emplace_back(++m_lastId, std::move(listener));
        return m_lastId;
    }

    /// What the next Add will answer, for a listener that removes itself.
    Id NextId() const { return m_lastId + 1; }

    void Remove(Id id)
    {
        std::erase_if(m_entries, [id](const auto& entry) { return entry.first == id; });
    }

    void Clear() { m_entries.clear(); }
    size_t Count() const { return m_entries.size(); }

    void Call(Argument argument)
    {
        for (Id called = 0, last = m_lastId;;)
        {
            const auto next = std::ranges::upper_bound(m_entries, called, {}, &Entry::first);
            if (next == m_entries.end() || next->first > last)
                return;
            called = next->first;
            Guarded([&] { next->second(argument); });
        }
    }

private:
    using Entry = std::pair<Id, Callback<Argument>>;

    std::vector<Entry> m_entries;
    Id m_lastId = 0;
};

}

#include "Server/TurnQueue.h"

namespace Server
{

void TurnQueue::Push(Job job)
{
    if (job.Long)
        return m_long.push_back(std::move(job));
    auto& queue = m_bySession[job.What.SessionId];
    if (queue.empty())
        m_turns.push_back(job.What.SessionId);
    queue.push_back(std::move(job));
}

std::optional<Job> TurnQueue::Next()
{
    if (!m_longAtWorker && !m_long.empty() && (!m_longWasLast || m_turns.empty()))
    {
        m_longAtWorker = true;
        m_longWasLast = true;
        Job job = std::move(m_long.front());
        m_long.pop_front();
        return job;
    }
    if (m_turns.empty())
        return std::nullopt;
    m_longWasLast = false;
    const std::string session = std::move(m_turns.front());
    m_turns.pop_front();
    const auto queue = m_bySession.find(session);
    Job job = std::move(queue->second.front());
    queue->second.pop_front();
    if (queue->second.empty())
        m_bySession.erase(queue);
    else
        m_turns.push_back(session);
    return job;
}

std::vector<uint64_t> TurnQueue::Drop()
{
    std::vector<uint64_t> connections;
    for (const Job& job : m_long)
        connections.push_back(job.Connection);
    for (const auto& [session, jobs] : m_bySession)
    {
        for (const Job& job : jobs)
            connections.push_back(job.Connection);
    }
    m_long.clear();
    m_bySession.clear();
    m_turns.clear();
    return connections;
}

}

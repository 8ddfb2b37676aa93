#include "Server/TurnQueue.h"

namespace Server
{

void TurnQueue::Push(Job job)
{
    (job.Long ? m_long : m_short).Push(std::move(job));
}

std::optional<Job> TurnQueue::Next()
{
    if (!m_longAtWorker && !m_long.IsEmpty() && (!m_longWasLast || m_short.IsEmpty()))
    {
        m_longAtWorker = true;
        m_longWasLast = true;
        return m_long.Next();
    }
    if (m_short.IsEmpty())
        return std::nullopt;
    m_longWasLast = false;
    return m_short.Next();
}

void TurnQueue::Done(const Job& job, FairTurns::Cost cost)
{
    if (job.Long)
        m_longAtWorker = false;
    (job.Long ? m_long : m_short).Done(job, cost);
}

std::vector<uint64_t> TurnQueue::Drop()
{
    std::vector<uint64_t> connections = m_long.Drop();
    for (const uint64_t connection : m_short.Drop())
        connections.push_back(connection);
    return connections;
}

}

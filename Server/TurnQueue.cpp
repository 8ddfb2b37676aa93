#include "Server/TurnQueue.h"

namespace Server
{

void TurnQueue::Push(Job job)
{
    // Told apart by their turns: a client that is heavy keeps its turns among the heavy until its debt is paid.
    job.Heavy = job.Long || m_light.LastCost(job) >= Costly;
    (job.Heavy ? m_heavy : m_light).Push(std::move(job));
}

std::optional<Job> TurnQueue::Next()
{
    if (!m_heavyAtWorker && !m_heavy.IsEmpty() && (!m_heavyWasLast || m_light.IsEmpty()))
    {
        m_heavyAtWorker = true;
        m_heavyWasLast = true;
        return m_heavy.Next();
    }
    if (m_light.IsEmpty())
        return std::nullopt;
    m_heavyWasLast = false;
    return m_light.Next();
}

void TurnQueue::Done(const Job& job, FairTurns::Cost cost)
{
    if (job.Heavy)
        m_heavyAtWorker = false;
    (job.Heavy ? m_heavy : m_light).Done(job, cost);
}

std::vector<uint64_t> TurnQueue::Drop()
{
    std::vector<uint64_t> connections = m_heavy.Drop();
    for (const uint64_t connection : m_light.Drop())
        connections.push_back(connection);
    return connections;
}

}

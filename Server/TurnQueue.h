#pragma once

#include "Server/FairTurns.h"

namespace Server
{

/// The order in which requests reach the workers. Requests with long bodies go one at a time, and alternate with the
/// others, so that neither kind waits for more than one of the other; within each kind, clients take turns by the
/// work that they have had (FairTurns). Not locked: its owner locks.
class TurnQueue
{
public:
    void Push(Job job);
    /// The next request that may go to a worker, if any.
    std::optional<Job> Next();
    /// A worker has answered the request, which took it this long.
    void Done(const Job& job, FairTurns::Cost cost);
    /// Takes every request that waits out of the queue, and answers their connections.
    std::vector<uint64_t> Drop();

private:
    FairTurns m_short;
    FairTurns m_long;
    bool m_longAtWorker = false;
    bool m_longWasLast = false;
};

}

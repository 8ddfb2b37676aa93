#pragma once

#include "Server/FairTurns.h"

namespace Server
{

/// The order in which requests reach the workers. Heavy requests, those with long bodies and those of clients whose
/// last request was costly, go one at a time, and alternate with the others, so that neither kind waits for more than
/// one of the other and a worker is left for the light ones; within each kind, clients take turns by the work that
/// they have had (FairTurns). Not locked: its owner locks.
class TurnQueue
{
public:
    /// A client whose last light request took a worker this long sends heavy ones. Even a large account's full load
    /// takes less.
    static constexpr FairTurns::Cost Costly = std::chrono::milliseconds(50);

    void Push(Job job);
    /// The next request that may go to a worker, if any.
    std::optional<Job> Next();
    /// A worker has answered the request, which took it this long.
    void Done(const Job& job, FairTurns::Cost cost);
    /// Takes every request that waits out of the queue, and answers their connections.
    std::vector<uint64_t> Drop();

private:
    FairTurns m_light;
    FairTurns m_heavy;
    bool m_heavyAtWorker = false;
    bool m_heavyWasLast = false;
};

}

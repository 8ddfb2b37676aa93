#pragma once

#include "Server/Http.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace Server
{

/// A request read whole, for a worker to answer.
struct Job
{
    /// The connection that the answer goes back to.
    uint64_t Connection = 0;
    Request What;
    /// Its body is long.
    bool Long = false;
};

/// The order in which requests reach the workers. Requests with long bodies go one at a time, and alternate with the
/// others, so that neither kind waits for more than one of the other; the others take turns by session, so that one
/// account's crowd of requests holds up another's by at most those already under way. Not locked: its owner locks.
class TurnQueue
{
public:
    void Push(Job job);
    /// The next request that may go to a worker, if any.
    std::optional<Job> Next();
    /// The worker that had the long request has answered it.
    void LongDone() { m_longAtWorker = false; }
    /// Takes every request that waits out of the queue, and answers their connections.
    std::vector<uint64_t> Drop();

private:
    std::map<std::string, std::deque<Job>> m_bySession;
    std::deque<std::string> m_turns;
    std::deque<Job> m_long;
    bool m_longAtWorker = false;
    bool m_longWasLast = false;
};

}

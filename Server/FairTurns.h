#pragma once

#include "Server/Http.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace Server
{

/// Whom a request counts against: its session, or, without one, its connection.
struct Client
{
    /// 0 for a request with a session.
    uint64_t Connection = 0;
    std::string Session;
    auto operator<=>(const Client&) const = default;
};

/// A request read whole, for a worker to answer.
struct Job
{
    /// The connection that the answer goes back to.
    uint64_t Connection = 0;
    Request What;
    /// Its body is long.
    bool Long = false;
    /// Set when it is queued: it goes to the workers one at a time with the other heavy ones.
    bool Heavy = false;
    /// Set when it is queued: whom it counts against, its kind, and what it was charged when it went to a worker.
    Client Of;
    size_t Kind = 0;
    std::chrono::nanoseconds Charged{};
};

/// The order of turns among clients, by the work that each has had: a request goes before those of clients that have
/// had more of the workers' time lately, so that a client whose requests cost little is answered at once beside any
/// crowd of costly ones, and costly clients share what is left evenly. A client that was idle gains no credit for it.
/// Clients that come at once, as new ones do, are equal, and go the cheaper kind of request first, then in the order
/// that they came. Not locked: its owner locks.
class FairTurns
{
public:
    using Cost = std::chrono::nanoseconds;

    /// A client is remembered while its debt is ahead of the others' turns, and at most this many are.
    static constexpr size_t MostRemembered = 4096;
    /// Requests are told apart by method and path, the last step of the path left out, in this many kinds; those that
    /// fall together share what they are thought to cost.
    static constexpr size_t Kinds = 64;
    /// Of equal clients, no more than this many are weighed by their kind.
    static constexpr size_t MostWeighed = 1024;

    void Push(Job job);
    bool IsEmpty() const { return m_ready.empty(); }
    /// What the last request of the job's client cost, if it is remembered.
    Cost LastCost(const Job& job) const;
    /// The request of the client with the least work behind it, the earliest come among equals.
    std::optional<Job> Next();
    /// A worker has answered the request, which took it this long.
    void Done(const Job& job, Cost cost);
    /// Takes every request that waits, and answers their connections.
    std::vector<uint64_t> Drop();

private:
    struct Flow
    {
        std::deque<Job> Waiting;
        /// Where its work ends, on the clock of turns: what it has had, counted from when it last came.
        Cost Finish{};
        /// Its next request's place among the ready ones, while one waits.
        std::tuple<Cost, uint64_t, Client> Turn;
        int AtWorkers = 0;
        /// What its last request cost, which its next one is charged as it goes to a worker.
        Cost Last{};
    };

    void Ready(const Client& client, Flow& flow);
    /// Of the ready clients whose turn comes first, the one whose request is thought to cost least.
    std::set<std::tuple<Cost, uint64_t, Client>>::iterator Cheapest();
    void Forget(const Client& client, Flow& flow);
    void ForgetPaid();

    std::map<Client, Flow> m_flows;
    std::set<std::tuple<Cost, uint64_t, Client>> m_ready;
    /// Idle clients whose debt is not yet behind the clock, by where it ends.
    std::set<std::pair<Cost, Client>> m_owing;
    /// The clock of turns: where the work of the request last given to a worker began.
    Cost m_now{};
    uint64_t m_arrivals = 0;
    /// What the requests of each kind cost lately.
    std::array<Cost, Kinds> m_kindCost{};
};

}

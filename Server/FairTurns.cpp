#include "Server/FairTurns.h"

namespace Server
{
namespace
{

/// The ids that the back end gives out are 64 hex digits. A longer one names no session, and is counted as none, so
/// that what is remembered of a client stays small.
constexpr size_t LongestSessionId = 64;

size_t KindOf(const Request& request)
{
    const std::string_view path = request.Path;
    const size_t step = path.rfind('/');
    const bool last = step != std::string_view::npos && step + 1 < path.size();
    return (std::hash<std::string_view>()(path.substr(0, step)) ^ std::hash<std::string>()(request.Method) ^
            size_t{last}) %
           FairTurns::Kinds;
}

Client ClientOf(const Job& job)
{
    if (job.What.SessionId.empty() || job.What.SessionId.size() > LongestSessionId)
        return {job.Connection, ""};
    return {0, job.What.SessionId};
}

}

void FairTurns::Push(Job job)
{
    job.Of = ClientOf(job);
    job.Kind = KindOf(job.What);
    Flow& flow = m_flows[job.Of];
    m_owing.erase({flow.Finish, job.Of});
    const Client of = job.Of;
    flow.Waiting.push_back(std::move(job));
    if (flow.Waiting.size() == 1)
        Ready(of, flow);
}

FairTurns::Cost FairTurns::LastCost(const Job& job) const
{
    const auto flow = m_flows.find(ClientOf(job));
    return flow == m_flows.end() ? Cost() : flow->second.Last;
}

void FairTurns::Ready(const Client& client, Flow& flow)
{
    flow.Turn = {std::max(m_now, flow.Finish), ++m_arrivals, client};
    m_ready.insert(flow.Turn);
}

std::optional<Job> FairTurns::Next()
{
    if (m_ready.empty())
        return std::nullopt;
    const auto chosen = Cheapest();
    const auto [start, arrival, client] = *chosen;
    m_ready.erase(chosen);
    Flow& flow = m_flows.at(client);
    m_now = std::max(m_now, start);
    Job job = std::move(flow.Waiting.front());
    flow.Waiting.pop_front();
    // What it costs is known once it is answered; until then it counts as the client's last request did.
    job.Charged = flow.Last;
    flow.Finish = start + job.Charged;
    ++flow.AtWorkers;
    if (!flow.Waiting.empty())
        Ready(client, flow);
    ForgetPaid();
    return job;
}

std::set<std::tuple<FairTurns::Cost, uint64_t, Client>>::iterator FairTurns::Cheapest()
{
    auto cheapest = m_ready.begin();
    const Cost first = std::get<0>(*cheapest);
    Cost least = Cost::max();
    size_t weighed = 0;
    for (auto turn = m_ready.begin(); turn != m_ready.end() && std::get<0>(*turn) == first && weighed < MostWeighed;
         ++turn, ++weighed)
    {
        if (const Cost cost = m_kindCost.at(m_flows.at(std::get<2>(*turn)).Waiting.front().Kind); cost < least)
        {
            least = cost;
            cheapest = turn;
        }
    }
    return cheapest;
}

void FairTurns::Done(const Job& job, Cost cost)
{
    Cost& kind = m_kindCost.at(job.Kind);
    kind = (kind * 3 + cost) / 4;
    const auto found = m_flows.find(job.Of);
    if (found == m_flows.end())
        return;
    Flow& flow = found->second;
    flow.Finish += cost - job.Charged;
    flow.Last = cost;
    --flow.AtWorkers;
    if (!flow.Waiting.empty())
    {
        m_ready.erase(flow.Turn);
        flow.Turn = {std::max(m_now, flow.Finish), std::get<1>(flow.Turn), job.Of};
        m_ready.insert(flow.Turn);
    }
    else if (flow.AtWorkers == 0)
        Forget(job.Of, flow);
}

/// An idle client is remembered only while it owes: once the clock has passed its work, it would come back to the
/// same turn as a new one.
void FairTurns::Forget(const Client& client, Flow& flow)
{
    if (flow.Finish <= m_now)
    {
        m_flows.erase(client);
        return;
    }
    m_owing.insert({flow.Finish, client});
    if (m_owing.size() > MostRemembered)
    {
        m_flows.erase(m_owing.begin()->second);
        m_owing.erase(m_owing.begin());
    }
}

void FairTurns::ForgetPaid()
{
    while (!m_owing.empty() && m_owing.begin()->first <= m_now)
    {
        m_flows.erase(m_owing.begin()->second);
        m_owing.erase(m_owing.begin());
    }
}

std::vector<uint64_t> FairTurns::Drop()
{
    std::vector<uint64_t> connections;
    for (const auto& [client, flow] : m_flows)
    {
        for (const Job& job : flow.Waiting)
            connections.push_back(job.Connection);
    }
    m_flows.clear();
    m_ready.clear();
    m_owing.clear();
    return connections;
}

}

#include "Server/TurnQueue.h"

#include <gmock/gmock.h>

namespace Server
{
namespace
{

using namespace std::chrono_literals;

Job Short(uint64_t connection, const std::string& session)
{
    return {connection, {"GET", "/", session, ""}, false};
}

Job Long(uint64_t connection)
{
    return {connection, {"POST", "/", "large", ""}, true};
}

/// The connections of the jobs in the order that they come out; each is answered, at no cost, before the next is
/// taken.
std::vector<uint64_t> Order(TurnQueue& queue)
{
    std::vector<uint64_t> order;
    while (auto job = queue.Next())
    {
        order.push_back(job->Connection);
        queue.Done(*job, 0ns);
    }
    return order;
}

}

TEST(TurnQueueTest, SessionsTakeTurnsSoThatOneCrowdHoldsUpNoOther)
{
    TurnQueue queue;
    for (const uint64_t connection : {1, 2, 3, 4})
        queue.Push(Short(connection, "crowd"));
    queue.Push(Short(5, "player"));
    queue.Push(Short(6, "player"));
    EXPECT_THAT(Order(queue), testing::ElementsAre(1, 5, 2, 6, 3, 4));
}

TEST(TurnQueueTest, ACheapClientGoesBeforeACrowdOfCostlyOnesWithOrWithoutSessions)
{
    // Each of the crowd asks again as soon as it is answered, as a client in a loop does; the player asks now and then.
    for (const bool sessions : {true, false})
    {
        TurnQueue queue;
        const auto request = [&](uint64_t connection) {
            return Short(connection, sessions ? "client " + std::to_string(connection) : "");
        };
        for (uint64_t connection = 1; connection <= 100; ++connection)
            queue.Push(request(connection));
        for (int round = 0; round < 5; ++round)
        {
            for (int served = 0; served < 100; ++served)
            {
                const Job job = *queue.Next();
                queue.Done(job, 10ms);
                queue.Push(request(job.Connection));
            }
            queue.Push(request(1000));
            const Job player = *queue.Next();
            EXPECT_EQ(player.Connection, 1000U) << "round " << round << (sessions ? "" : ", without sessions");
            queue.Done(player, 100us);
        }
    }
}

TEST(TurnQueueTest, NewClientsThatComeAtOnceGoTheCheaperKindFirst)
{
    TurnQueue queue;
    const auto load = [](uint64_t connection) { return Job{connection, {"GET", "/v1/data/", "", ""}, false}; };
    queue.Push(load(1));
    const Job first = *queue.Next();
    queue.Done(first, 20ms);
    for (uint64_t connection = 2; connection < 12; ++connection)
        queue.Push(load(connection));
    queue.Push(Job{12, {"POST", "/v1/auth/", "", ""}, false});
    EXPECT_EQ(queue.Next()->Connection, 12U);
    EXPECT_EQ(queue.Next()->Connection, 2U) << "then in the order that they came";
}

TEST(TurnQueueTest, CostlyClientsShareTheWorkersEvenly)
{
    TurnQueue queue;
    std::map<uint64_t, int> served;
    queue.Push(Short(1, "twice as costly"));
    queue.Push(Short(2, "cheaper"));
    for (int turn = 0; turn < 300; ++turn)
    {
        const Job job = *queue.Next();
        ++served[job.Connection];
        queue.Done(job, job.Connection == 1 ? 20ms : 10ms);
        queue.Push(Short(job.Connection, job.What.SessionId));
    }
    EXPECT_NEAR(served[2], 2 * served[1], 2) << "each had the same time";
}

TEST(TurnQueueTest, LongBodiesGoOneAtATimeAndAlternateWithTheOthers)
{
    TurnQueue queue;
    queue.Push(Long(1));
    queue.Push(Long(2));
    queue.Push(Short(3, "a"));
    queue.Push(Short(4, "b"));
    const Job first = *queue.Next();
    ASSERT_EQ(first.Connection, 1U);
    EXPECT_EQ(queue.Next()->Connection, 3U) << "while a long one is at a worker, the others go on";
    EXPECT_EQ(queue.Next()->Connection, 4U);
    EXPECT_EQ(queue.Next(), std::nullopt) << "the second long one waits for the first";
    queue.Done(first, 0ns);
    const Job second = *queue.Next();
    EXPECT_EQ(second.Connection, 2U);

    queue.Push(Long(5));
    queue.Push(Short(6, "a"));
    queue.Push(Short(7, "a"));
    queue.Done(second, 0ns);
    EXPECT_THAT(Order(queue), testing::ElementsAre(6, 5, 7));
}

TEST(TurnQueueTest, AClientWhoseLastRequestWasCostlyGoesOneAtATimeWithTheHeavyOnes)
{
    TurnQueue queue;
    queue.Push(Short(1, "costly"));
    queue.Done(*queue.Next(), 200ms);
    queue.Push(Short(2, "costly"));
    queue.Push(Short(3, "costly"));
    queue.Push(Short(4, "light"));
    const Job heavy = *queue.Next();
    EXPECT_EQ(heavy.Connection, 2U);
    EXPECT_EQ(queue.Next()->Connection, 4U);
    EXPECT_EQ(queue.Next(), std::nullopt) << "a worker is left for the light ones";
    queue.Done(heavy, 200ms);
    EXPECT_EQ(queue.Next()->Connection, 3U);
}

TEST(TurnQueueTest, WhatIsDroppedNamesEveryWaitingConnectionOnce)
{
    TurnQueue queue;
    queue.Push(Long(1));
    queue.Push(Short(2, "a"));
    queue.Push(Short(3, "a"));
    queue.Push(Short(4, "b"));
    const Job atWorker = *queue.Next();
    ASSERT_EQ(atWorker.Connection, 1U);
    std::vector<uint64_t> dropped = queue.Drop();
    std::ranges::sort(dropped);
    EXPECT_THAT(dropped, testing::ElementsAre(2, 3, 4));
    EXPECT_EQ(queue.Next(), std::nullopt);
    queue.Done(atWorker, 1ms);
    EXPECT_EQ(queue.Next(), std::nullopt);
}

}

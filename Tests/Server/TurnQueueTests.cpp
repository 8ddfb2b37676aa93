#include "Server/TurnQueue.h"

#include <gmock/gmock.h>

namespace Server
{
namespace
{

Job Short(uint64_t connection, const std::string& session)
{
    return {connection, {"GET", "/", session, ""}, false};
}

Job Long(uint64_t connection)
{
    return {connection, {"POST", "/", "large", ""}, true};
}

/// The connections of the jobs in the order that they come out; each long one is answered before the next is taken.
std::vector<uint64_t> Order(TurnQueue& queue)
{
    std::vector<uint64_t> order;
    while (auto job = queue.Next())
    {
        order.push_back(job->Connection);
        if (job->Long)
            queue.LongDone();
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

TEST(TurnQueueTest, LongBodiesGoOneAtATimeAndAlternateWithTheOthers)
{
    TurnQueue queue;
    queue.Push(Long(1));
    queue.Push(Long(2));
    queue.Push(Short(3, "a"));
    queue.Push(Short(4, "b"));
    ASSERT_EQ(queue.Next()->Connection, 1U);
    EXPECT_EQ(queue.Next()->Connection, 3U) << "while a long one is at a worker, the others go on";
    EXPECT_EQ(queue.Next()->Connection, 4U);
    EXPECT_EQ(queue.Next(), std::nullopt) << "the second long one waits for the first";
    queue.LongDone();
    EXPECT_EQ(queue.Next()->Connection, 2U);

    queue.Push(Long(5));
    queue.Push(Short(6, "a"));
    queue.Push(Short(7, "a"));
    queue.LongDone();
    EXPECT_THAT(Order(queue), testing::ElementsAre(6, 5, 7));
}

TEST(TurnQueueTest, WhatIsDroppedNamesEveryWaitingConnectionOnce)
{
    TurnQueue queue;
    queue.Push(Long(1));
    queue.Push(Short(2, "a"));
    queue.Push(Short(3, "a"));
    queue.Push(Short(4, "b"));
    ASSERT_EQ(queue.Next()->Connection, 1U);
    std::vector<uint64_t> dropped = queue.Drop();
    std::ranges::sort(dropped);
    EXPECT_THAT(dropped, testing::ElementsAre(2, 3, 4));
    EXPECT_EQ(queue.Next(), std::nullopt);
}

}

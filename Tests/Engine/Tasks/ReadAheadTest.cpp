/*
 * Checks that results are made ahead on another thread, in the order of their names, and handed
 * out by Take. A name without a result answers nullopt, which leaves the work to the caller. The
 * first test lets the making finish before it takes anything; the second holds it up with a mutex
 * to take names in the middle of it.
 */
#include "Engine/Tasks/ReadAhead.h"

#include "Engine/Core/Error.h"

#include <atomic>
#include <gtest/gtest.h>

namespace Tests
{
namespace
{

using namespace Engine;

TEST(ReadAheadTest, HandsOutEachResultOnceAndLeavesWhatCannotBeMadeToTheCaller)
{
    std::vector<std::string> made;
    ReadAhead<std::string> ahead;
    ahead.Start({"quest", "shop", "hero"}, [&made](const std::string& name) {
        made.push_back(name);
        if (name == "shop")
            throw Error("not JSON");
        return name + " read";
    });
    // The maker's thread writes to the vector without a lock, so it may be read only after this.
    ahead.AwaitMaking();

    EXPECT_EQ(made, (std::vector<std::string>{"quest", "shop", "hero"}));
    EXPECT_EQ(ahead.Take("quest"), "quest read");
    EXPECT_EQ(ahead.Take("quest"), std::nullopt);
    // The error does not reach the caller: a name that failed answers like one that was never
    // asked for.
    EXPECT_EQ(ahead.Take("shop"), std::nullopt);
    EXPECT_EQ(ahead.Take("enemy"), std::nullopt);
    ahead.Release("quest read");

    // A new start forgets what the last one made.
    ahead.Start({"enemy"}, [](const std::string& name) { return name; });
    ahead.AwaitMaking();
    EXPECT_EQ(ahead.Take("hero"), std::nullopt);
    EXPECT_EQ(ahead.Take("enemy"), "enemy");
}

TEST(ReadAheadTest, ANameTakenBeforeItsTurnIsLeftToTheCallerAndOneUnderWayIsAwaited)
{
    std::mutex gate;
    std::unique_lock closed(gate);
    std::atomic<bool> begun = false;
    std::vector<std::string> made;
    ReadAhead<std::string> ahead;
    ahead.Start({"first", "second"}, [&](const std::string& name) {
        begun = true;
        // Holds the maker inside "first" until the test unlocks the gate, so "second" is certain
        // not to have begun.
        const std::scoped_lock wait(gate);
        made.push_back(name);
        return name;
    });
    while (!begun)
        std::this_thread::yield();

    EXPECT_EQ(ahead.Take("second"), std::nullopt);
    // Has to come before the next Take, which waits for the maker, which in turn waits for the
    // gate.
    closed.unlock();
    EXPECT_EQ(ahead.Take("first"), "first");
    ahead.AwaitMaking();
    // Taking "second" early also struck it off, so it was not made afterwards.
    EXPECT_EQ(made, std::vector<std::string>{"first"});
}

}
}

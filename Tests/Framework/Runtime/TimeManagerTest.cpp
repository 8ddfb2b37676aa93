/*
 * Checks timers by the exact frame of each callback: Note writes its label with the frame number,
 * so "loop10" means the tenth frame. A step lasts 1/60 s unless a length is given. Game time, real
 * time and frame timers share one set of names, under which they are refused, stopped or
 * restarted.
 */
#include "Framework/Runtime/TimeManager.h"

#include "Engine/Tasks/Scheduler.h"
#include "Tests/Support/RuntimeTest.h"

namespace Tests
{
namespace
{

using namespace Framework::Runtime;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct TimeManagerTest : RuntimeTest
{
    std::vector<std::string> Calls;

    /// Records its label and the frame.
    Action Note(const char* label)
    {
        return Unowned{[this, label] { Calls.push_back(Format("{0}{1}", label, Clock::Get().FrameCount())); }};
    }
};

TEST_F(TimeManagerTest, ACountdownLoopsEachIntervalAndMayRestartUnderItsName)
{
    // Run as the finisher of "Egg", so the name must already be free when a finisher is called.
    const auto again = [this] { Timers().AddCountdownTicker("Egg", 200, {}, Note("done"), 1000); };
    Timers().AddCountdownTicker("Egg", 3000, Note("loop"), Unowned{again}, 1000);
    Timers().AddCountdownTicker("Egg", 0, {}, Note("ignored"), 1000);
    Timers().AddCountdownTicker("Other", 0, {}, Note("at once"), 1000);
    // With 0.1 s a step, 3000 ms loop at frames 10, 20 and 30. The restarted 200 ms then end at
    // 32. A countdown of zero finishes in the call itself, at frame 0.
    Step(40, 0.1);
    EXPECT_THAT(Calls, ElementsAre("at once0", "loop10", "loop20", "loop30", "done32"));
}

TEST_F(TimeManagerTest, AWeekLongCountdownCountsEveryFrame)
{
    constexpr int Week = 7 * 24 * 3600;
    Timers().AddCountdownTicker("Week", Week * int64_t{1000}, {}, Note("done"), 1000, true);
    Step(6000);
    // The first 6000 steps make 100 s, and this single one brings the total to a second short of
    // the week. The last second takes 60 frames, hence 6001 + 60 = 6061.
    Step(1, Week - 101);
    Step(100);
    EXPECT_THAT(Calls, ElementsAre("done6061"));
}

TEST_F(TimeManagerTest, OnlyRealTimeAndFrameTimersRunWhileTimeStandsStill)
{
    Clock::Get().SetTimeScale(0);
    Timers().AddDelayedAction(0.1F, Note("game"));
    Timers().AddTimeTicker("Game", 0, Note("game"), {}, 100);
    Timers().AddCountdownTicker("Count", 100, {}, Note("game"), 100);
    Timers().FixedDelayAction(0.1F, Note("real"));
    // For a ticker a duration of 0 means no end, so its finisher isn't called, unlike that of a
    // countdown. 250 ms are 15 frames.
    Timers().AddFixedTimeTicker("Real", 0, Note("tick"), Note("never"), 250);
    Timers().AddFrameTicker("Frames", 0, Note("frame"), {}, 20);
    Step(30);
    EXPECT_THAT(Calls, ElementsAre("real6", "tick15", "frame20", "tick30"));
}

TEST_F(TimeManagerTest, AStoppedTimerFreesItsNameAtOnceAndLeavesItsSuccessorAlone)
{
    Timers().AddFrameTicker("Name", 0, Note("old"), {}, 1);
    Timers().AddFrameDelayedAction(1, Note("refused"), "Name");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("already running")));

    Timers().StopTimer("Name");
    // Ticks every second frame. The stop after frame 3 must hit this timer, or "new4" would
    // follow.
    Timers().AddFrameTicker("Name", 0, Note("new"), {}, 2);
    Step(3);
    Timers().StopTimer("Name");
    Step(3);
    EXPECT_THAT(Calls, ElementsAre("new2"));
}

TEST_F(TimeManagerTest, TimersEndOnAFailureWithTheirOwnerAndAtShutdown)
{
    struct Owner : Object
    {};
    Owner* owner = &New<Owner>();
    // The exception ends this timer, so two steps log "jammed" once.
    Timers().AddFrameTicker("Failing", 0, [] { throw Error("jammed"); }, {}, 1);
    Timers().AddFrameTicker("Owned", 0, {owner, Note("owned")}, {}, 1);
    Timers().AddFrameDelayedAction(5, Note("late"));
    // Happens before the first tick, so "owned" isn't noted even once.
    Destroy(owner);
    Step(2);
    EXPECT_EQ(Scheduler::Get().TaskCount(), 2U); // The delayed action's.

    // The delayed action was due at frame 5, within the steps below, so only the shutdown can have
    // kept it quiet.
    Timers().Shutdown().Forget();
    Step(5);
    EXPECT_THAT(Calls, IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre("jammed"));
}

}
}

/*
 * Checks coroutine tasks: what ends a wait, how results, failures and cancellations reach whoever
 * awaits, and what memory a waiting task keeps. Small coroutines such as FrameAfter and Doubled
 * wrap a wait or another task, and the tests drive them by stepping frames or setting a
 * completion. Several tests end by counting tasks or objects, so that a leak shows.
 */
#include "Engine/Core/ObjectStore.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tasks/Scheduler.h"
#include "Tests/Support/RuntimeTest.h"

namespace Tests
{
namespace
{

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using TaskTest = RuntimeTest;

Task<int64_t> FrameAfter(Wait wait)
{
    co_await std::move(wait);
    co_return Clock::Get().FrameCount();
}

Task<int> Doubled(Task<int> inner)
{
    co_return 2 * co_await inner;
}

Task<> FailSoon()
{
    co_await NextFrame();
    throw Error("out of cheese");
}

struct Sleeper : Component
{
    // The text lies in an allocation of its own, which the component's destructor would free.
    // Reading it after the wait shows that the destructor has not yet run.
    std::string Dream = "a dream that is too long for the string's own buffer";

    Task<bool> SleepAsync()
    {
        co_await DelayFrames(5);
        co_return IsDestroyed() && !Dream.empty() && Node().Name == "Bed";
    }
};

TEST_F(TaskTest, WaitsEndOnTheirOwnClock)
{
    // At half speed 1000 scaled milliseconds last two real seconds, or 120 frames, against 60 for
    // the real delay. A condition that already holds still ends its wait in frame 1.
    Clock::Get().SetTimeScale(0.5);
    const auto scaled = FrameAfter(Delay(1000));
    const auto real = FrameAfter(Delay(1000, TimeBase::Real));
    const auto frames = FrameAfter(DelayFrames(3));
    const auto atOnce = FrameAfter(WaitUntil([] { return true; }));

    // The longest wait is awaited, so the others have results by the time they are read.
    EXPECT_EQ(Await(scaled), 120);
    EXPECT_EQ(real.Result(), 60);
    EXPECT_EQ(frames.Result(), 3);
    EXPECT_EQ(atOnce.Result(), 1);
}

TEST_F(TaskTest, ACompletionKeepsItsFirstOutcomeAndWakesInsideTheCall)
{
    const Completion<int> completion;
    const auto before = Doubled(completion.GetTask());
    EXPECT_TRUE(completion.TrySetResult(4));
    EXPECT_FALSE(completion.TrySetResult(5));

    // Read without a Step in between: setting the result has already run the waiting coroutine to
    // its end.
    EXPECT_EQ(before.Result(), 8);
    EXPECT_EQ(Doubled(completion.GetTask()).Result(), 8);
}

TEST_F(TaskTest, NobodyWaitsForEverOnACancelledWaitOrADroppedCompletion)
{
    const Cancellation cancellation;
    // A delay of over eleven days, so only the cancellation can end it.
    const auto cancelled = FrameAfter(Delay(1e9).Unless(cancellation));
    // The completion is a temporary, gone at the end of this statement, so nobody is left to set a
    // result.
    const auto dropped = Doubled(Completion<int>().GetTask());
    cancellation.Cancel();
    Step();

    EXPECT_THROW(cancelled.Result(), Cancelled);
    EXPECT_THROW(dropped.Result(), Cancelled);
    EXPECT_EQ(Scheduler::Get().TaskCount(), 0U);
}

TEST_F(TaskTest, OnlyAFailureThatNobodyTakesIsLogged)
{
    FailSoon().Forget();
    // Await hands the error to the test, so the log below holds just the one from the forgotten
    // task.
    EXPECT_THROW(Await(FailSoon()), Error);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("out of cheese")));
}

TEST_F(TaskTest, AWaitingMemberKeepsItsObjectsMemoryAndNoLonger)
{
    Scene& scene = Scene::Get();
    const size_t objects = ObjectStore::Get().Count();
    SceneObject& bed = scene.Create("Bed");
    const auto sleep = bed.AddComponent<Sleeper>().SleepAsync();
    Destroy(&bed);

    EXPECT_TRUE(Await(sleep));
    // The finished task is still held here, yet the object's memory is already free: the running
    // coroutine kept it, not its handle.
    EXPECT_EQ(ObjectStore::Get().Count(), objects);
}

TEST_F(TaskTest, ARuntimeThatEndsFreesWhatStillWaits)
{
    const Completion<int> completion;
    Doubled(Doubled(completion.GetTask())).Forget();
    Scene::Get().Create("Bed").AddComponent<Sleeper>().SleepAsync().Forget();
    Restart();

    // The completion outlives the runtime. Setting it must not resume the coroutines that were
    // freed with it.
    EXPECT_TRUE(completion.TrySetResult(1));
    EXPECT_EQ(Scheduler::Get().TaskCount(), 0U);
}

}
}

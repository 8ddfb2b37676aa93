/*
 * Checks the easing curves and the tweens that move a scene object: delays, loops, sequences,
 * paths and the ways a tween ends. The fixture supplies one object, a linear slide along x and a
 * counter for completions. XAfter runs the clock on and reads the position, so the times in a test
 * add up from call to call.
 */
#include "Engine/Scene/Scene.h"
#include "Engine/Tween/SceneTweens.h"
#include "Tests/Support/RuntimeTest.h"

namespace Tests
{
namespace
{

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

struct TweenTest : RuntimeTest
{
    SceneObject& Node = Scene::Get().Create("Node");
    int Completions = 0;
    Action Count = Unowned{[this] { ++Completions; }};

    Tween Slide(float x, double seconds = 1) { return TweenLocalMoveX(Node, x, seconds).SetEase(Ease::Linear); }

    float XAfter(double seconds)
    {
        Run(seconds);
        // Rounded, so that the tests can compare whole numbers despite the small errors of adding
        // up frames.
        return std::round(Node.LocalPosition().x);
    }
};

TEST_F(TweenTest, EveryEaseMeetsItsEndsAndKnownValues)
{
    for (int code = 0; code <= 35; ++code)
    {
        // The points lie just inside the ends, so a curve that jumps there fails even if it is
        // exact at 0 and 1.
        EXPECT_NEAR(Evaluate(static_cast<Ease>(code), 1e-7), 0, 0.002) << code;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(code), 1 - 1e-7), 1, 0.002) << code;
    }
    // The default gives 1 - 0.5 * 0.5 = 0.75, and InOutCubic 4 * 0.25 cubed = 0.0625. OutBack
    // passes 1 on its way, so values must not be clamped.
    EXPECT_DOUBLE_EQ(Evaluate(Ease::Default, 0.5), 0.75);
    EXPECT_DOUBLE_EQ(Evaluate(Ease::InOutCubic, 0.25), 0.0625);
    EXPECT_DOUBLE_EQ(Evaluate(Ease::OutBounce, 0.5), 0.765625);
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5), 1.0877, 1e-4);
}

TEST_F(TweenTest, TheStartIsTakenAfterTheDelayAndAYoyoComesBack)
{
    const Tween tween = Slide(100).SetDelay(1).SetLoops(2, LoopType::Yoyo).OnComplete(Count);
    Step();
    Node.SetLocalPosition({20, 0});
    // The Step before has used one frame, so the clock is now at 0.5, still within the delay. At
    // 1.5 the slide is halfway from 20 to 100, at 60; a start taken at creation would give 50. At
    // 2.25 it is a quarter of the way back, at 80, and at 3 it ends on 20.
    EXPECT_EQ(XAfter(0.5 - Runtime::FrameTime), 20);
    EXPECT_EQ(XAfter(1), 60);
    EXPECT_EQ(XAfter(0.75), 80);
    EXPECT_EQ(XAfter(0.75), 20);
    EXPECT_EQ(Completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, CompletingJumpsToTheEndInsideTheCallAndKillingDoesNot)
{
    Slide(50).OnComplete(Count).Kill();
    const Tween delayed = Slide(100).SetDelay(5).OnComplete(Count);
    delayed.Complete();
    // The tween has already ended, so a second call must not count again.
    delayed.Complete();
    EXPECT_EQ(Completions, 1);
    EXPECT_EQ(XAfter(2), 100);
}

TEST_F(TweenTest, ASequenceLoopsItsStepsAndPlaysBackwards)
{
    const Tween sequence =
        Tween::Sequence(Node).Append(Slide(100)).Append(Slide(40)).AppendCallback(Count).SetLoops(Tween::Endless);
    // A round lasts two seconds. At 1.5 the second slide is halfway from 100 to 40; at 2.5 the
    // next round is halfway from 0 to 100; at 3.5 it is at 70 again. The callback has run once, at
    // 2.
    EXPECT_EQ(XAfter(1.5), 70);
    EXPECT_EQ(XAfter(1), 50);
    EXPECT_EQ(XAfter(1), 70);
    EXPECT_EQ(Completions, 1);

    sequence.PlayBackwards();
    // From 3.5 back to 2.25, a quarter into the round's first slide.
    EXPECT_EQ(XAfter(1.25), 25);
    sequence.Rewind();
    // Rewinding also stops the sequence, so the object is still at the start a second later.
    EXPECT_EQ(XAfter(1), 0);
}

TEST_F(TweenTest, TurnsTakeTheShortWayAndPathsAnEvenSpeed)
{
    Node.SetRotation(350);
    TweenRotation(Node, 30, 1).SetEase(Ease::Linear);
    TweenLocalPath(Node, {{30, 0}, {30, 70}}, 1).SetEase(Ease::Linear);
    // The path is 30 + 70 = 100 long, so half the time covers 50: 30 to the right and 20 up. The
    // turn goes through 360, 40 degrees in all, and is at 370, which reads as 10.
    EXPECT_EQ(XAfter(0.5), 30);
    EXPECT_NEAR(Node.LocalPosition().y, 20, 0.01);
    EXPECT_NEAR(Node.Rotation(), 10, 0.01);
}

TEST_F(TweenTest, TweensEndWithTheirOwnerOrAFailureEvenInsideACallback)
{
    Tween::Custom(Node, 9, {}, [](double) { throw Error("stuck"); });
    // The callback starts a new slide and then destroys the object both belong to. That slide and
    // the longer one below must end without completing.
    Slide(10, 0.1).OnComplete({&Node, [this] {
                                   Slide(20).OnComplete(Count);
                                   Destroy(&Node);
                               }});
    Slide(30).OnComplete(Count);
    Run(2);
    EXPECT_EQ(Completions, 0);
    EXPECT_EQ(Tweens::Get().Count(), 0U);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("stuck")));
}

}
}

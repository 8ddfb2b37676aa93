/*
 * Runs tween helpers on a single scene node and checks where they end and how often they report
 * the end. The fixture supplies the node and a callback that counts its calls, so a finish that
 * comes twice, or not at all, shows in the count. Time advances in frames of a sixtieth of a
 * second, and several checks stop partway to look at a running tween.
 */
#include "Framework/Runtime/Utility/TweenUtils.h"

#include "Engine/Scene/Scene.h"
#include "Engine/UI/Graphics/CanvasGroup.h"
#include "Tests/Support/RuntimeTest.h"

namespace Tests
{
namespace
{

using namespace Framework::Runtime;
using namespace TweenUtils;
using testing::ElementsAre;

class TweenUtilsTest : public RuntimeTest
{
protected:
    SceneObject& Node = Scene::Get().Create("Node");
    int Finished = 0;
    Action Finish = Unowned{[this] { ++Finished; }};
};

TEST_F(TweenUtilsTest, AFailingCallbackLogsItsMessageAndTheTweenGoesOn)
{
    // The tween lasts two frames, so the throwing callback runs twice and logs twice, and the node
    // still arrives.
    MoveToWithUpdateCBK(Node, 30, 40, 2 * Engine::Runtime::FrameTime, [] { throw Error("oops"); }, Finish);
    Run(1);
    EXPECT_THAT(TakeErrors(), ElementsAre("oops", "oops"));
    EXPECT_EQ(Node.LocalPosition(), Vec2(30, 40));
    EXPECT_EQ(Finished, 1);
}

TEST_F(TweenUtilsTest, AFadeKeepsTheAlphaOnlyForAStartOfMinusOne)
{
    auto& group = Node.AddComponent<CanvasGroup>();
    // Killing the tween at once leaves just its starting alpha to read. A start this close to -1
    // still means that the current alpha stays.
    ObjectFadeTo(Node, 0, 1, {}, -1.00005F).Kill();
    EXPECT_EQ(group.Alpha, 1);
    ObjectFadeTo(Node, 0, 1, {}, 0.5F).Kill();
    EXPECT_EQ(group.Alpha, 0.5F);
}

TEST_F(TweenUtilsTest, ANamedSequenceStartsAnInsertedTweenLate)
{
    // No sequence has this name, so Finish is not called; the one call counted below comes from
    // "intro".
    Play("unknown", false, Finish);
    CreateSequence("intro");
    InsertTweener("intro", MoveToY(Node, 10, 0.2));
    Play("intro", false, Finish);
    // 17 frames are about 0.28 s, and the node has not moved. The tween takes 12 frames and is
    // done by frame 30, so it cannot have started with the sequence.
    Step(17);
    EXPECT_EQ(Node.LocalPosition().y, 0);
    Step(13);
    EXPECT_EQ(Node.LocalPosition().y, 10);
    EXPECT_EQ(Finished, 1);
}

TEST_F(TweenUtilsTest, TheWheelStopsOnThePrizeAndKicksTheArrowOnceATurn)
{
    SceneObject& arrow = Scene::Get().Create("Arrow");
    SceneObject& prize = Node.CreateChild("Prize");
    prize.SetRotation(90);
    DoTurnTableLotteryRotate(Node, arrow, prize, 10, 5, Finish, [](double t) { return t; });

    int kicks = 0;
    while (Finished == 0)
    {
        const bool wasStill = arrow.Rotation() == 0;
        Step();
        // Counts the moments when the arrow leaves its rest, so one swing counts once however many
        // frames it lasts.
        kicks += wasStill && arrow.Rotation() != 0;
    }
    EXPECT_EQ(kicks, 5);
    // The prize sits at 90 on the wheel; 270 and 90 make a full turn, which brings it to the top.
    EXPECT_FLOAT_EQ(Node.Rotation(), 270);
}

TEST_F(TweenUtilsTest, CurvesOfNoLengthGiveRealNumbers)
{
    Node.SetScale({-1, 1});
    // Neither time nor distance is left to divide by, yet the node must end at (5, 7). The scaling
    // below must also keep the mirrored x: -1 becomes -2.
    DoEasePath(Node, Ease::InBack, 0, 0, Finish, false, 5, 7);
    DoEaseScale(Node, Ease::Linear, 0, 0.1, 2, false, Finish);
    Run(1);
    EXPECT_EQ(Node.LocalPosition(), Vec2(5, 7));
    EXPECT_EQ(Node.Scale(), Vec2(-2, 2));
    EXPECT_EQ(Finished, 2);

    const Vec2 point(3, 4);
    // Four equal points have no direction, so the tangent is zero instead of 0 / 0.
    EXPECT_EQ(BezierTangent(point, point, point, point, 0.3F), Vec2(0));
    // At the start the curve heads for its first control point: (3, 4) has length 5, which gives
    // (0.6, 0.8).
    EXPECT_EQ(BezierTangent({0, 0}, point, {9, 9}, {20, 0}, 0), point / 5.F);
}

TEST_F(TweenUtilsTest, ACounterEndsSilentlyWithItsOwner)
{
    int shown = 0;
    IntValueChangeWithOwner(0, 100, 1, Unowned{[&](int value) { shown = value; }}, Finish, Node);
    Step(30);
    Destroy(&Node);
    Run(1);
    // Half the time gives 75, not 50, because the counter is eased: 1 - 0.5 * 0.5 = 0.75. The
    // value stays there once the owner is gone.
    EXPECT_EQ(shown, 75);
    EXPECT_EQ(Finished, 0);
}

}
}

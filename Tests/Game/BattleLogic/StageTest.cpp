/*
 * Drives a battle stage built from a layout through its backgrounds, scrolling, shaking and reward
 * flights. The fixture owns one stage node, and each test checks what a caller can observe:
 * textures, material shifts, node positions, child counts and the number of asset holds. Stepping
 * the runtime lets loads and shakes progress, while scrolling also needs the stage's own fixed
 * update, which Tick supplies.
 */
#include "Engine/Scene/Scene.h"
#include "Game/BattleLogic/Stage/DorvoBattleBackground.h"
#include "Game/BattleLogic/Stage/DorvoBattleBg.h"
#include "Tests/Support/LayoutSource.h"
#include "Tests/Support/RuntimeTest.h"

namespace Tests
{
namespace
{

using namespace Game;
using testing::Contains;

class StageTest : public RuntimeTest
{
protected:
    // Member initialisers run before this body, so the layout is already shown when the asset
    // startup is awaited.
    StageTest() { Await(Assets().Startup()); }

    RawImage& Layer(std::string_view name) { return *Node.Require(name).GetComponent<RawImage>(); }
    float Shift(std::string_view name) { return Layer(name).GetMaterial()->GetFloat("_X_Sum"); }

    void Tick(int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            Step();
            Stage.BattleFixedUpdate();
        }
    }

    // Must stay declared before Stage, whose initialiser reads it.
    SceneObject& Node = ShowLayout("<BattleStage/>");
    DorvoBattleBackground& Stage = *Node.GetComponent<DorvoBattleBackground>();
};

TEST_F(StageTest, TheLastSceneWinsAndOnlyItIsHeld)
{
    const size_t holds = Assets().HoldCount();
    EXPECT_TRUE(Stage.SetBg("scene_meadow"));
    Step(2);
    EXPECT_FALSE(Stage.SetBg("scene_meadow"));
    Stage.SetBg("scene_desert");
    Stage.SetBg("scene_forest");
    Step(2);
    EXPECT_EQ(Layer("Ground").GetTexture()->Name(), "scene_forest_2");

    // A failed load reports its error and leaves the last good scene in place, with the same three
    // holds above the starting count.
    Stage.SetBg("scene_missing");
    Step(2);
    EXPECT_THAT(TakeErrors(), Contains("Loading scene_missing_2 Failed!"));
    EXPECT_EQ(Layer("Ground").GetTexture()->Name(), "scene_forest_2");
    EXPECT_EQ(Assets().HoldCount(), holds + 3);

    Destroy(&Node);
    EXPECT_EQ(Assets().HoldCount(), holds);
}

TEST_F(StageTest, LayersScrollAloneResumeAndWrap)
{
    Stage.StartMove(0);
    Tick(60);
    EXPECT_TRUE(Node.Require("Rush").IsActive());
    const float fast = Shift("Ground");
    EXPECT_LT(Shift("Far"), fast);

    // ResetBgRect zeroes the visible shift but not the distance covered. After the restart the
    // shift passes its old value, which a slower run from zero could not do, and stays under twice
    // that value because 0.5 is slower than the first run.
    Stage.StopMove();
    Stage.ResetBgRect();
    Tick(60);
    EXPECT_EQ(Shift("Ground"), 0);

    Stage.StartMove(0.5);
    Tick(60);
    EXPECT_FALSE(Node.Require("Rush").IsActive());
    EXPECT_GT(Shift("Ground"), fast);
    EXPECT_LT(Shift("Ground"), 2 * fast);

    Tick(6000);
    EXPECT_LT(Shift("Ground"), 1);
}

TEST_F(StageTest, ShakesOnTopOfEachOtherEndWhereTheStageWasLaidOut)
{
    const Vec2 origin = Node.AnchoredPosition();
    // Moved after the layout was applied, so the end position shows that shakes return to the
    // laid-out place and not to where the node stood when they began.
    Node.SetAnchoredPosition(origin + Vec2(7, -3));
    for (int i = 0; i < 3; ++i)
    {
        Stage.StartShake();
        Step(2);
        EXPECT_NE(Node.AnchoredPosition(), origin);
    }
    Stage.StopShake();
    Step();
    EXPECT_EQ(Node.AnchoredPosition(), origin);
}

TEST_F(StageTest, GoldFlightsShareOneLoadAndAFewCoins)
{
    const size_t holds = Assets().HoldCount();
    // Starts 40 flights in pairs. One extra hold and at most five idle coins show that the load is
    // shared and landed coins are reused.
    for (int i = 0; i < 20; ++i)
    {
        Stage.FlyGoldAsync({1, 1}).Forget();
        Stage.FlyGoldAsync({2, 1}).Forget();
        Run(1);
    }
    const SceneObject& idle = Node.Require("IdleCoins");
    EXPECT_EQ(Assets().HoldCount(), holds + 1);
    EXPECT_EQ(Node.Require("Flights").ChildCount(), 0);
    EXPECT_LE(idle.ChildCount(), 5);
    EXPECT_LT(Length(idle.Child(0).ScreenPosition() - Node.Require("GoldTarget").ScreenPosition()), 0.01);
}

TEST_F(StageTest, GemsAndKeysEndOnLandingOrWithTheStage)
{
    const SceneObject& flights = Node.Require("Flights");
    Stage.FlyMainLineKeyAsync(ResourceType::GoldKey).Forget();
    RunUntil([&] { return flights.ChildCount() == 2; });
    EXPECT_EQ(flights.Child(0).Name, "GoldKeyCoin(Clone)");
    // The coins are still in flight after 0.55 and gone by 0.7 in total, which brackets the
    // landing time.
    Run(0.55);
    EXPECT_EQ(flights.ChildCount(), 2);
    Run(0.15);
    EXPECT_EQ(flights.ChildCount(), 0);

    Stage.FlyMainLineGemAsync().Forget();
    RunUntil([&] { return flights.ChildCount() == 5; });
    // Destroys the stage with five gem clones out and a gold flight just begun. The run afterwards
    // gives pending flights the chance to resume without their node, so neither Node, Stage nor
    // flights may be used from here on.
    Stage.FlyGoldAsync({0, 0}).Forget();
    Destroy(&Node);
    Run(2);
}

}
}

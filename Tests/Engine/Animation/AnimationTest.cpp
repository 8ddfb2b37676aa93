/*
 * Tests rigs and clips written as small XML assets. Show loads a rig on a new actor whose
 * listeners append to Heard, and the tests then step the runtime and compare the order of what was
 * heard. Poses are also computed directly from the rig, without stepping. The last test loads the
 * real assets instead.
 */
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/RigGraphic.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Graphics/CanvasGroup.h"
#include "Tests/Support/RuntimeTest.h"

namespace Tests
{
namespace
{

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The parent of the derived rigs below. Its events stand in reverse order of time, and one slot
// has no sprite, so the tests also cover sorting and skipping.
constexpr auto Base = R"(<Rig>
  <Bone name="body" pos="0 10" scale="-1 1"/>
  <Bone name="arm" parent="body" pos="5 0"/>
  <Slot name="hand" bone="arm" sprite="dot" pos="10 0" alpha="0.5"/>
  <Slot name="empty" bone="arm"/>
  <Animation name="swing" duration="0.5">
    <Track bone="arm" key="rot">0.1: 0; 0.3: 180</Track>
    <Track slot="hand" key="color" ease="Step">0: #ff0000; 0.5: #00ff00</Track>
    <Event name="end" time="0.5"/>
    <Event name="start" time="0"/>
  </Animation>
</Rig>)";

class AnimationTest : public RuntimeTest
{
protected:
    RigGraphic& Show(const std::string& source)
    {
        // The rig under test is always rig.xml, the name that the error messages must show.
        UseAssets({{"dot.png", "sprite", "", "\t4 4 0 0 0 0"}, {"base.xml", "rig", Base}, {"rig.xml", "rig", source}});
        auto& graphic = Scene::Get().Create("Actor").AddComponent<RigGraphic>();
        graphic.SetRig(AssetSystem::Get().Load<Rig>("rig"));
        graphic.EventListeners.Add(Unowned{[this](const std::string& name) { Heard.push_back(name); }});
        graphic.CompleteListeners.Add(Unowned{[this] { Heard.emplace_back("done"); }});
        return graphic;
    }

    std::vector<std::string> Heard;
};

TEST_F(AnimationTest, PosesADerivedRigThroughAMirroredBone)
{
    const Rig& rig = *Show(R"(<Rig base="base"><Bone name="arm" pos="7 0"/>
        <Slot name="cape" sprite="dot" before="hand" blend="add"/></Rig>)")
                          .GetRig();
    // At 0.2 the rotation is halfway from 0 to 180, so 90 degrees: the hand's (10, 0) turns to (0,
    // 10), the arm's new position makes it (7, 10), and the mirrored body at height 10 gives (-7,
    // 20). The Step ease still holds red. The cape comes first because of `before`, and the slot
    // without a sprite adds no entry.
    const auto pose = rig.Pose(rig.FindAnimation("swing"), 0.2);
    ASSERT_EQ(pose.size(), 2);
    EXPECT_TRUE(pose[0].Additive);
    EXPECT_NEAR(Length(pose[1].Place.Origin - Vec2(-7, 20)), 0, 1e-3);
    EXPECT_EQ(pose[1].Tint, Color(1, 0, 0, 0.5F));
    // Without an animation nothing turns: 7 + 10 = 17, mirrored to -17.
    EXPECT_NEAR(rig.Pose(nullptr, 0)[1].Place.Origin.x, -17, 1e-3);
}

TEST_F(AnimationTest, AMistakeNamesItsFileAndLine)
{
    // In order: a circle of parents, an unknown attribute, a missing sprite, a missing slot, no
    // duration, an event past the end, a key that bones lack, and times that run backwards.
    for (const std::string line : {
             R"(<Bone name="body" parent="arm"/>)",
             R"(<Bone name="leg" size="3"/>)",
             R"(<Slot name="hand" sprite="missing"/>)",
             R"(<Slot name="hat" before="missing"/>)",
             R"(<Animation name="a" duration="0"/>)",
             R"(<Animation name="a" duration="1"><Event name="late" time="2"/></Animation>)",
             R"(<Animation name="a" duration="1"><Track bone="arm" key="alpha">0: 1</Track></Animation>)",
             R"(<Animation name="a" duration="1"><Track bone="arm" key="rot">1: 0; 0: 1</Track></Animation>)",
         })
    {
        EXPECT_THAT([&] { Show("<Rig base='base'>\n" + line + "</Rig>"); },
                    ThrowsMessage<Error>(HasSubstr("rig.xml:2:")))
            << line;
    }
    EXPECT_THAT([&] { Show("<Rig base='rig'/>"); }, ThrowsMessage<Error>(HasSubstr("its own base")));
}

TEST_F(AnimationTest, ALongFrameLosesNoEventAndAHiddenRigStandsStill)
{
    RigGraphic& graphic = Show("<Rig base='base'/>");
    graphic.SetAnimation("swing", true);
    // One step of 1/60 second becomes 1.1 seconds: two whole rounds of 0.5 and the start of a
    // third.
    graphic.TimeScale = 66;
    graphic.Node().SetActive(false);
    Step();
    EXPECT_THAT(Heard, ElementsAre());

    graphic.Node().SetActive(true);
    Step();
    // The hidden step is not made up for; 2.2 seconds would have given more rounds.
    EXPECT_THAT(Heard, ElementsAre("start", "end", "done", "start", "end", "done", "start"));
}

TEST_F(AnimationTest, AnAnimationThatAListenerEndsDoesNotComplete)
{
    for (const bool destroy : {false, true})
    {
        RigGraphic& graphic = Show("<Rig base='base'/>");
        // Added after the fixture's listener, so "start" is noted before the animation or its
        // object goes.
        graphic.EventListeners.Add(Unowned{[&] { destroy ? Destroy(&graphic.Node()) : graphic.ClearAnimation(); }});
        graphic.SetAnimation("swing", false);
        // One step covers a whole second, so "end" and "done" were due in the same step as
        // "start".
        graphic.TimeScale = 60;
        Step(2);
        EXPECT_THAT(std::exchange(Heard, {}), ElementsAre("start"));
    }
}

TEST_F(AnimationTest, ARestartedClipDoesNotDriftAndStoppingUndoesIt)
{
    UseAssets({{"hop.xml", "clip", R"(<Clip duration="0.5"><Track key="pos">0: 0; 0.5: 10 0</Track>
        <Track target="Face" key="alpha">0: 1; 0.5: 0.25</Track></Clip>)"}});
    SceneObject& node = Scene::Get().Create("Frog");
    node.SetAnchoredPosition({100, 0});
    const auto& face = node.CreateChild("Face").AddComponent<CanvasGroup>();
    auto& player = node.AddComponent<ClipPlayer>();

    player.Play("hop");
    Step(10);
    // Ten steps have moved the node by about 3.3. Had Play taken that place as its new origin, the
    // clip would end near 113.3, not at 110.
    player.Play("hop");
    Step(30);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(node.AnchoredPosition(), Vec2(110, 0));
    EXPECT_EQ(face.Alpha, 0.25F);

    // A finished clip leaves its last pose in place; only Stop brings back the values from before
    // the first Play.
    player.Stop();
    EXPECT_EQ(node.AnchoredPosition(), Vec2(100, 0));
    EXPECT_EQ(face.Alpha, 1);
}

TEST_F(AnimationTest, EveryRigAndClipOfTheGameLoads)
{
    int count = 0;
    for (const AssetEntry& entry : AssetSystem::Get().Entries())
    {
        for (const AssetType type : {AssetType::Of<Rig>(), AssetType::Of<Clip>()})
            count += entry.Kind == type.Kind && AssetSystem::Get().Load(entry.Name, type);
    }
    // An empty asset list would otherwise pass.
    EXPECT_GT(count, 0);
}

}
}

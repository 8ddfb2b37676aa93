/*
 * Plays short animations on a rig and notes the order in which events and finishers are called.
 * Finishers belong to an animation's name, so one that was interrupted stays pending until that
 * animation next completes.
 */
#include "Framework/Runtime/Extensions/RigExtensions.h"

#include "Engine/Scene/Scene.h"
#include "Tests/Support/RuntimeTest.h"

namespace Tests
{
namespace
{

using namespace Framework::Runtime;
using namespace RigExtensions;
using testing::ElementsAre;

class RigExtensionsTest : public RuntimeTest
{
protected:
    RigExtensionsTest()
    {
        // The "hit" event lies exactly on the end of "attack", the tightest case for its coming
        // before the finisher.
        UseAssets({{"rig.xml", "rig", R"(<Rig><Animation name="idle" duration="0.1"/>
            <Animation name="attack" duration="0.2"><Event name="hit" time="0.2"/></Animation></Rig>)"}});
        Actor = Scene::Get().Create("Actor").AddComponent<RigGraphic>();
        Actor->SetRig(AssetSystem::Get().Load<Rig>("rig"));
    }

    Action Note(const std::string& text)
    {
        return Unowned{[this, text] { Heard.push_back(text); }};
    }

    Ref<RigGraphic> Actor;
    std::vector<std::string> Heard;
};

TEST_F(RigExtensionsTest, ForwardsEventsThenFinishesOnceAndLeavesNoWatcher)
{
    for (int play = 0; play < 2; ++play)
    {
        PlayAnimationEx(*Actor, "attack", false, Unowned{[this](const std::string& name) { Heard.push_back(name); }},
                        Note("finished"));
        Run(1);
    }
    EXPECT_THAT(Heard, ElementsAre("hit", "finished", "hit", "finished"));
    // A listener left behind by the first play would also have doubled the second play's entries.
    EXPECT_EQ(Actor->EventListeners.Count() + Actor->CompleteListeners.Count(), 0);
}

TEST_F(RigExtensionsTest, AnInterruptedPlayWaitsForItsOwnAnimation)
{
    PlayAnimation(*Actor, "attack", false, Note("attack"));
    // An unknown name falls back to "idle", whose end calls "first". The interrupted "attack"
    // finisher keeps waiting.
    EXPECT_EQ(PlayAnimation(*Actor, "unknown", false, Note("first"))->Name, "idle");
    Run(1);
    // The loop's first completion releases the waiting finisher, once. The loop's own finisher
    // isn't called.
    PlayAnimation(*Actor, "attack", true, Note("loop"));
    Run(1);
    EXPECT_THAT(Heard, ElementsAre("first", "attack"));
}

TEST_F(RigExtensionsTest, AFinisherMayPlayTheSameAnimationAgain)
{
    PlayAnimation(*Actor, "idle", false, Unowned{[this] { PlayAnimation(*Actor, "idle", false, Note("second")); }});
    // Two plays of 0.1 s take 12 steps of 1/60 s, so after 11 the second is still running.
    Step(11);
    EXPECT_THAT(Heard, ElementsAre());
    Step();
    EXPECT_THAT(Heard, ElementsAre("second"));
}

}
}

/*
 * Drives the audio manager through real clips and looks at the AudioSource components under its
 * scene object. These show when a source is made, reused or faded. Each test starts from a fresh
 * runtime with assets up before audio.
 */
#include "Framework/Runtime/Audio/AudioManager.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Files.h"
#include "Engine/Scene/Scene.h"
#include "Framework/Runtime/GameQueries.h"
#include "Framework/Runtime/ResourceManagement/AssetManager.h"
#include "Tests/Support/RuntimeTest.h"

namespace Tests
{
namespace
{

using namespace Framework::Runtime;
using testing::SizeIs;

struct AudioManagerTest : RuntimeTest
{
    AudioManagerTest() { Start(); }

    // Also called in mid-test to begin a second run, which shows what outlasts the first.
    void Start()
    {
        Restart();
        Await(Assets().Startup());
        Await(Audio().Startup());
    }

    static auto Sources() { return Scene::Get().Find("[AudioManager]")->GetComponentsInChildren<AudioSource>(); }
};

TEST_F(AudioManagerTest, SoundsGiveBackTheirSourcesAndLoadsEvenWhileTimeStandsStill)
{
    const size_t holds = Assets().HoldCount();
    Clock::Get().SetTimeScale(0);
    for (int round = 0; round < 2; ++round)
    {
        Audio().PlaySound("etfx_grow");
        Audio().PlaySound("etfx_grow");
        Step(2);
        // Runs just past the clip's end, so that the second round finds both sources free. Without
        // reuse the two rounds would leave four.
        Run(Sources().at(0)->Clip->Length() + 0.05);
    }
    EXPECT_THAT(Sources(), SizeIs(2));
    EXPECT_EQ(Assets().HoldCount(), holds);
}

TEST_F(AudioManagerTest, TheMineMutesOnlyTheGrowthSound)
{
    struct InMine : GameQueries
    {
        bool IsInMine() const override { return true; }
    };
    GameQueries::Install(std::make_unique<InMine>());
    Audio().PlaySound("etfx_grow");
    Audio().PlaySound("etfx_Pix");
    Step();
    // One source for two calls: the muted sound doesn't even take one.
    ASSERT_THAT(Sources(), SizeIs(1));
    EXPECT_EQ(Sources()[0]->Clip->Name(), "etfx_Pix");
}

TEST_F(AudioManagerTest, AVolumeSetDuringAFadeHoldsAndOutlastsTheRun)
{
    Audio().PlayMusic("etfx_bgm");
    Step(5);
    EXPECT_GT(Sources().at(0)->Clip->Length(), 30);
    Audio().SetVolume(0);
    Run(1);
    EXPECT_EQ(Sources().at(0)->Volume(), 0);

    // Only the music's volume was set to 0, so the sound volume must still be 1 after the restart.
    Start();
    EXPECT_EQ(Audio().GetVolume(), 0);
    EXPECT_EQ(Audio().GetSoundVolume(), 1);
}

TEST_F(AudioManagerTest, ANewTrackFadesInOnTheSameSource)
{
    Audio().PlayMusic("etfx_bgm");
    Run(1);
    Audio().PlayMusic("etfx_grow");
    // The old clip still plays at 0.2 s, while it fades out. By 0.6 s the new one has replaced it
    // at full volume.
    Run(0.2);
    EXPECT_EQ(Sources().at(0)->Clip->Name(), "etfx_bgm");
    Run(0.4);
    ASSERT_THAT(Sources(), SizeIs(1));
    EXPECT_EQ(Sources()[0]->Clip->Name(), "etfx_grow");
    EXPECT_EQ(Sources()[0]->Volume(), 1);
}

}
}

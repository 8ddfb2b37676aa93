/*
 * Tests the game against a real window and a real mixer. In the first test xdotool clicks from
 * outside, the click gives Prompt the focus and sets off the typing, and Enter ends the run; the
 * second counts SDL_mixer's playing channels.
 */
#include "Desktop/GameWindow.h"
#include "Desktop/MixerDevice.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Clock.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Graphics/Image.h"
#include "Tests/Support/DrawingTest.h"

#include <SDL_mixer.h>

namespace Tests
{
namespace
{

using namespace Desktop;
using WindowTest = DrawingTest;

/// Once clicked it takes the keyboard, and Enter ends the run.
struct Prompt : Component, IClickHandler, ITextHandler
{
    std::string Typed;

    void OnPointerClick(const PointerEvent& /*event*/) override
    {
        Input::Get().SetFocus(this);
        Xdotool("sleep 0.5 type hi; xdotool key Return");
    }

    void OnText(std::string_view text) override { Typed += text; }
    void OnKey(EditKey /*key*/) override { Runtime::Current().RequestQuit(); }
    void OnFocusLost() override {}

    void Update() override
    {
        // Ends the run when the click or the keys never arrive, so that the test fails instead of
        // hanging.
        if (Clock::Get().Time(TimeBase::Real) > 30)
            Runtime::Current().RequestQuit();
    }

    static void Xdotool(const std::string& arguments)
    {
        // The ampersand lets the game run on and receive the input; the status tells only that the
        // shell started the command.
        ASSERT_EQ(std::system(Format("(xdotool {0}) &", arguments).c_str()), 0);
    }
};

TEST_F(WindowTest, AResizedWindowTakesAClickAndTyping)
{
    Window window("DorvoTest");
    GameWindow game(window);
    // The click at (500, 120) is 100 right of and 200 above the window's centre, (400, 320); at
    // half size that is (200, 400) here.
    const Prompt& prompt = Attach<Prompt>(Put<Image>({200, 400}, {20, 20}, {{"color", "#ff0000"}}).Node());

    // At half size, with bars to the left and right.
    Prompt::Xdotool("search --sync --name DorvoTest windowmove 0 0 windowsize --sync 800 640 windowfocus sleep 0.5 "
                    "mousemove 500 120 click 1");
    game.Run();
    EXPECT_EQ(prompt.Typed, "hi");
}

TEST_F(WindowTest, EverySourceHasAVoiceOfItsOwn)
{
    MixerDevice::InstallIfPresent();
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 12; ++i)
    {
        AudioSource& source = *sources.emplace_back(&Put<AudioSource>({0, 0}, {0, 0}));
        source.Clip = AssetSystem::Get().Load<AudioClip>(i == 0 ? "etfx_bgm" : "sfx_boom");
        source.Loop = true;
        source.Play();
    }
    sources[0]->Play();
    sources[0]->SetVolume(0.5F);
    Destroy(sources[1]);
    // Of twelve looping sources one is destroyed, and playing the first again must not take
    // another channel.
    EXPECT_EQ(Mix_Playing(-1), 11);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
}

}
}

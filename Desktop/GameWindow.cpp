#include "Desktop/GameWindow.h"

#include "Desktop/Farewell.h"
#include "Desktop/WindowInput.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"

#include <chrono>
#include <thread>

namespace Desktop
{
namespace
{

using Seconds = std::chrono::duration<double>;

/// A little above the display's rate: it then never gets in the way of waiting for the display, and limits the
/// frames where that does not work.
constexpr double FrameLimitShare = 0.95;

}

GameWindow::GameWindow(Window& window) : m_window(window)
{
    m_window.SetIcon(AssetSystem::Get().Load<Sprite>("portrait_dorvo")->Decode());
}

void GameWindow::Run()
{
    Runtime& runtime = Runtime::Current();
    const WindowInput input(m_window);
    auto last = std::chrono::steady_clock::now();
    const auto step = [&] {
        const auto previous = std::exchange(last, std::chrono::steady_clock::now());
        runtime.Step(Seconds(last - previous).count());
    };

    while (!runtime.IsQuitRequested())
    {
        input.Poll();
        step();

        double frameTime = Runtime::FrameTime;
        if (!m_window.IsMinimised())
        {
            Guarded([this] { m_renderer.Draw(m_window.Size()); });
            m_window.Present();
            frameTime = FrameLimitShare / m_window.RefreshRate();
        }
        std::this_thread::sleep_until(last + Seconds(frameTime));
    }

    // Short frames without drawing: uploads are spaced by frames, and the player is waiting to leave.
    FinishUploads([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        step();
    });
}

}

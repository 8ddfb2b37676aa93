#include "Desktop/GameWindow.h"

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
    for (auto last = std::chrono::steady_clock::now(); !runtime.IsQuitRequested();)
    {
        const auto now = std::chrono::steady_clock::now();
        input.Poll();
        runtime.Step(Seconds(now - std::exchange(last, now)).count());

        double frameTime = Runtime::FrameTime;
        if (!m_window.IsMinimised())
        {
            Guarded([this] { m_renderer.Draw(m_window.Size()); });
            m_window.Present();
            frameTime = FrameLimitShare / m_window.RefreshRate();
        }
        std::this_thread::sleep_until(now + Seconds(frameTime));
    }
}

}

#pragma once

#include "Engine/Render/Gl/GlDevice.h"
#include "Engine/Render/Gl/Window.h"
#include "Engine/UI/Graphics/SceneRenderer.h"

namespace Desktop
{

using namespace Engine;

/// Plays the current runtime in a window, by the machine's clock.
class GameWindow
{
public:
    explicit GameWindow(Window& window);

    /// Until the player closes the window or the game quits. Minimised, the game goes on undrawn.
    void Run();

private:
    Window& m_window;
    GlDevice m_device;
    SceneRenderer m_renderer{m_device, TextureCache::Missing::LeaveOut};
};

}

/*
 * Draws the scene through a window, device and renderer of its own and reads the pixels back.
 */
#include "Engine/UI/Graphics/Screenshot.h"

#include "Engine/Render/Gl/GlDevice.h"
#include "Engine/Render/Gl/Window.h"
#include "Engine/UI/Graphics/SceneRenderer.h"

namespace Engine
{
namespace
{

// The order of the members matters: the renderer keeps a reference to the device, so the device
// must be built before it and destroyed after it.
struct Offscreen
{
    Window Surface;
    GlDevice Device;
    SceneRenderer Renderer{Device};

    explicit Offscreen(PixelSize size) : Surface(size) {}
};

/// Keeps the context and its textures for the next picture.
struct Camera : Service<Camera>
{
    std::optional<Offscreen> Target;
};

}

Pixels TakeScreenshot(PixelSize size)
{
    std::optional<Offscreen>& target = Camera::Get().Target;
    // A new size replaces window, device and renderer together.
    if (!target || target->Surface.Size() != size)
        target.emplace(size);
    target->Renderer.Draw(size);
    return GlDevice::ReadPixels(size);
}

}

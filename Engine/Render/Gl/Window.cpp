#include "Engine/Render/Gl/Window.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Strings.h"
#include "Engine/Render/RenderDevice.h"

#include <SDL.h>

namespace Engine
{
namespace
{

/// Null lets SDL choose the driver. The answer ends the video system when it is let go.
std::shared_ptr<void> StartVideo(const char* driver)
{
    // Searching for a display that is not there would print the complaints of every driver.
    if (!driver && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER"))
        throw Error("there is no display");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, driver ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);

    // With a window, an interrupt becomes a request to quit. Without one nobody would read it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, driver ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error(Format("there is no display ({0})", SDL_GetError()));
    return {nullptr, [](void*) { SDL_QuitSubSystem(SDL_INIT_VIDEO); }};
}

}

Window::Window(const std::string& title) : m_video(StartVideo(nullptr))
{
    // Where there is no display, SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy")
        throw Error("there is no display");

    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    Open(title, Letterbox(PixelSize(desktop.w, desktop.h) * 9 / 10).Size,
         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(m_window.get(), 180, 320);
    SDL_GL_SetSwapInterval(1);
}

Window::Window(PixelSize size) : m_video(StartVideo("offscreen"))
{
    Open("", size, SDL_WINDOW_HIDDEN);
}

void Window::Open(const std::string& title, PixelSize size, unsigned flags)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          flags | SDL_WINDOW_OPENGL);
    if (window)
        m_window.reset(window, SDL_DestroyWindow);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
        throw Error(Format("OpenGL ES 3.0 is not available ({0})", SDL_GetError()));
    m_context.reset(context, SDL_GL_DeleteContext);
}

PixelSize Window::Size() const
{
    PixelSize size(0);
    SDL_GL_GetDrawableSize(m_window.get(), &size.x, &size.y);
    return size;
}

Vec2 Window::ToScreen(Vec2 point) const
{
    PixelSize size(0); // Not pixels on a dense display.
    SDL_GetWindowSize(m_window.get(), &size.x, &size.y);
    return Letterbox(size).ToScreen(point);
}

int Window::RefreshRate() const
{
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_window.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

bool Window::IsMinimised() const
{
    return (SDL_GetWindowFlags(m_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::SetIcon(const Pixels& icon)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(icon.Data.data()), icon.Size.x,
                                                              icon.Size.y, 32, icon.Size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::Present()
{
    SDL_GL_SwapWindow(m_window.get());
}

}

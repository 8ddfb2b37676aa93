#pragma once

#include "Engine/Render/Pixels.h"

#include <memory>

struct SDL_Window;

namespace Engine
{

/// A surface with a current OpenGL ES 3.0 context. There is one at a time. The constructors throw an Error of one
/// line, fit to show.
class Window
{
public:
    /// On the desktop: resizable, and at first as large a portrait as fits.
    explicit Window(const std::string& title);

    /// In memory, which needs no display.
    explicit Window(PixelSize size);

    /// In pixels.
    PixelSize Size() const;

    /// Where a point that a mouse event names lies on the game's screen.
    Vec2 ToScreen(Vec2 point) const;

    /// Of the display that it is on, in frames a second.
    int RefreshRate() const;

    bool IsMinimised() const;
    void SetIcon(const Pixels& icon);

    /// Shows what was drawn, and waits for the display where it can.
    void Present();

private:
    void Open(const std::string& title, PixelSize size, unsigned flags);

    std::shared_ptr<void> m_video;
    std::shared_ptr<SDL_Window> m_window;
    std::shared_ptr<void> m_context;
};

}

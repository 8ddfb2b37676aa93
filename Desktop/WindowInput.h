#pragma once

#include "Engine/Render/Gl/Window.h"

namespace Desktop
{

using namespace Engine;

/// Reports the mouse as a finger, the wheel and the keyboard to the runtime, and lends it the desktop's clipboard.
class WindowInput
{
public:
    explicit WindowInput(const Window& window);

    /// Passes on all that happened since the last call. Closing the window asks the runtime to quit.
    void Poll() const;

private:
    const Window& m_window;
};

}

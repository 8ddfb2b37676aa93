/*
 * Fits the screen into a window, centred and with its proportions kept.
 */
#include "Engine/Render/RenderDevice.h"

#include <algorithm>
#include <glm/common.hpp>

namespace Engine
{

Letterbox::Letterbox(PixelSize window)
{
    const Vec2 room = Vec2(window) / ScreenSize;
    // The tighter direction decides the scale. At least one pixel remains, as ToScreen divides by
    // Size.
    Size = glm::max(PixelSize(glm::round(ScreenSize * std::min(room.x, room.y))), 1);
    Corner = (window - Size) / 2;
}

}

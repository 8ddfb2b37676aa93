#pragma once

#include "Engine/Render/Pixels.h"

namespace Engine
{

/// Draws the scene as it stands, without a display. Throws where there is no OpenGL ES.
Pixels TakeScreenshot(PixelSize size = PixelSize(ScreenSize));

inline void SaveScreenshot(const std::string& pngPath)
{
    TakeScreenshot().WritePng(pngPath);
}

}

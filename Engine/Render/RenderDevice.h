#pragma once

#include "Engine/Render/Pixels.h"

namespace Engine
{

class DrawList;

/// Never 0 for a texture that exists.
using TextureId = unsigned;

/// All that drawing asks of a graphics API. This one does nothing, which lets a frame be measured without one.
class RenderDevice
{
public:
    /// Every texture has the full size, the half and the quarter.
    static constexpr int MipLevels = 3;

    virtual ~RenderDevice() = default;

    virtual TextureId CreateTexture(PixelSize /*size*/) { return ++m_lastTexture; }
    virtual void Upload(TextureId /*texture*/, int /*level*/, PixelSize /*corner*/, const Pixels& /*pixels*/) {}
    virtual void DeleteTexture(TextureId /*texture*/) {}

    /// Draws the screen as large as it fits in the middle of a target of that size.
    virtual void Draw(const DrawList& /*list*/, PixelSize /*target*/) {}

private:
    TextureId m_lastTexture = 0;
};

/// Where the screen lies in a window.
struct Letterbox
{
    PixelSize Corner;
    PixelSize Size;

    explicit Letterbox(PixelSize window);

    /// From the window's pixels, counted from its top left corner.
    Vec2 ToScreen(Vec2 pixel) const { return ((pixel - Vec2(Corner)) / Vec2(Size) - 0.5F) * ScreenSize * Vec2(1, -1); }
};

}

#pragma once

#include "Engine/Render/DrawList.h"

namespace Engine
{

/// Draws the scene with a device. It serves one runtime, whose pictures it remembers.
class SceneRenderer
{
public:
    explicit SceneRenderer(RenderDevice& device, TextureCache::Missing missing = TextureCache::Missing::Wait)
        : m_device(device), m_textures(device, missing), m_list(m_textures)
    {}

    /// Draws the scene as it stands into a target of that size. A graphic that throws is logged and left out.
    void Draw(PixelSize target);

    const DrawList& LastFrame() const { return m_list; }

private:
    RenderDevice& m_device;
    TextureCache m_textures;
    DrawList m_list;
};

}

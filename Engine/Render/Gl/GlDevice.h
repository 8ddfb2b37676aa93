#pragma once

#include "Engine/Render/Gl/GlProgram.h"
#include "Engine/Render/RenderDevice.h"

namespace Engine
{

/// Draws with OpenGL ES 3.0 in the current context, which frees all that it made.
class GlDevice : public RenderDevice
{
public:
    GlDevice();

    TextureId CreateTexture(PixelSize size) override;
    void Upload(TextureId texture, int level, PixelSize corner, const Pixels& pixels) override;
    void DeleteTexture(TextureId texture) override;
    void Draw(const DrawList& list, PixelSize target) override;

    /// What was just drawn.
    static Pixels ReadPixels(PixelSize target);

private:
    /// A shader that does not compile is logged once, and the default one stands in for it.
    const GlProgram& ProgramOf(const Shader& shader);

    GlProgram m_default;
    OrderedMap<std::string, GlProgram> m_programs;
};

}

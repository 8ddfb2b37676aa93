/*
 * Draws a DrawList with one vertex buffer and one draw call per batch. The constructor binds a
 * vertex array and a buffer that stay bound, and the later uploads and draws rely on that. Draw
 * clears the target, uploads the vertices of all batches back to back, then walks the batches in
 * the same order and sets program, texture and scissor for each. Programs are built when a
 * material first needs them and are then found by the shader's name.
 */
#include "Engine/Render/Gl/GlDevice.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/DrawList.h"

#include <GLES3/gl3.h>
#include <glm/common.hpp>

namespace Engine
{
namespace
{

// Records the buffer that is bound at this moment. Types other than float are normalized, so a
// tint byte of 255 reaches the shader as 1.
void DescribeAttribute(GLuint location, GLint count, GLenum type, size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(DrawVertex),
                          reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
}

void UploadVertices(const DrawList& list)
{
    const auto bytesOf = [](const DrawList::Batch& batch) {
        return static_cast<GLsizeiptr>(batch.Vertices.size() * sizeof(DrawVertex));
    };
    GLsizeiptr total = 0;
    for (const DrawList::Batch& batch : list.Batches())
        total += bytesOf(batch);

    // New storage, so that the frame still being drawn is not waited for.
    glBufferData(GL_ARRAY_BUFFER, total, nullptr, GL_STREAM_DRAW);
    GLintptr offset = 0;
    for (const DrawList::Batch& batch : list.Batches())
    {
        glBufferSubData(GL_ARRAY_BUFFER, offset, bytesOf(batch), batch.Vertices.data());
        offset += bytesOf(batch);
    }
}

// Screen units have their origin in the middle: x = 0 in a box 1280 pixels wide is pixel 640 of
// the box.
void SetScissor(const Rect& clip, const Letterbox& box)
{
    const auto toPixel = [&](Vec2 point) {
        return PixelSize(glm::round((point / ScreenSize + 0.5F) * Vec2(box.Size)));
    };
    const PixelSize corner = box.Corner + toPixel(clip.Min);
    // Taken from two rounded corners instead of rounding the size itself, so that clips sharing an
    // edge neither overlap nor leave a gap.
    const PixelSize size = toPixel(clip.Max) - toPixel(clip.Min);
    glScissor(corner.x, corner.y, size.x, size.y);
}

}

GlDevice::GlDevice() : m_default(*Shader::Default())
{
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(DrawVertex, Position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(DrawVertex, Uv));
    // Four floats take in UvMin and the UvMax behind it, so these two members must stay
    // neighbours.
    DescribeAttribute(2, 4, GL_FLOAT, offsetof(DrawVertex, UvMin));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, Tint));
    // Likewise reads FieldRange and IsUnderlay as one pair, the shader's `kind`.
    DescribeAttribute(4, 2, GL_FLOAT, offsetof(DrawVertex, FieldRange));

    glEnable(GL_BLEND);
    // Colours arrive premultiplied, so the source counts in full. A source alpha of 0 leaves what
    // is below untouched and adds to it. The target's own alpha is kept as it was cleared.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glClearColor(0.07F, 0.055F, 0.13F, 1);
}

TextureId GlDevice::CreateTexture(PixelSize size)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Reserves all mip levels without content. The minifying filter reads from them and nothing
    // here generates them, so each level needs its own Upload.
    glTexStorage2D(GL_TEXTURE_2D, MipLevels, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void GlDevice::Upload(TextureId texture, int level, PixelSize corner, const Pixels& pixels)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, pixels.Size.x, pixels.Size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.Data.data());
}

void GlDevice::DeleteTexture(TextureId texture)
{
    glDeleteTextures(1, &texture);
}

void GlDevice::Draw(const DrawList& list, PixelSize target)
{
    const Letterbox box(target);
    glViewport(box.Corner.x, box.Corner.y, box.Size.x, box.Size.y);
    // The scissor left from the last batch would limit the clear, and the bars beside the picture
    // would keep old content.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    UploadVertices(list);

    GLint first = 0;
    for (const DrawList::Batch& batch : list.Batches())
    {
        // A batch without a material gets the default program. The clip is passed twice, as a
        // uniform for the shader and as the scissor below.
        const auto& [texture, material, clip] = batch.Shared;
        (material ? ProgramOf(material->GetShader()) : m_default).Use(material, clip);
        glBindTexture(GL_TEXTURE_2D, texture);
        SetScissor(clip, box);
        const auto count = static_cast<GLsizei>(batch.Vertices.size());
        glDrawArrays(GL_TRIANGLES, first, count);
        // Matches the order of UploadVertices; a batch skipped here without this step would shift
        // all that follow.
        first += count;
    }
}

Pixels GlDevice::ReadPixels(PixelSize target)
{
    Pixels pixels(target);
    for (int y = 0; y < target.y; ++y)
        glReadPixels(0, target.y - 1 - y, target.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixels.At(0, y));
    return pixels;
}

const GlProgram& GlDevice::ProgramOf(const Shader& shader)
{
    // After a failure the default program is stored under the shader's name, so the build is not
    // tried again in each frame.
    if (!m_programs.Find(shader.Name()) && !Guarded([&] { m_programs.Set(shader.Name(), GlProgram(shader)); }))
        m_programs.Set(shader.Name(), m_default);
    return *m_programs.Find(shader.Name());
}

}

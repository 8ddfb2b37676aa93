#pragma once

#include "Engine/Render/PreparedPicture.h"

#include <list>
#include <optional>
#include <unordered_map>

namespace Engine
{

/// Keeps the pictures that are being drawn in textures: small ones together in atlases, large ones alone.
class TextureCache
{
public:
    /// A texture that nothing was drawn from for so many frames is dropped.
    static constexpr int FramesKept = 1800;

    /// The same for a texture that holds one large picture alone, such as the art of a screen that has gone, which
    /// costs more memory than a page of many small ones and is read again sooner.
    static constexpr int FramesKeptAlone = 300;

    struct Place
    {
        TextureId Texture = 0; ///< 0 for a picture that cannot be read.
        Vec2 Origin{0, 0};
        Vec2 Extent{0, 0};

        Vec2 ToTexture(Vec2 uv) const { return Origin + uv * Extent; }
    };

    /// What a frame does with a picture that is not decoded yet.
    enum class Missing
    {
        Wait,     ///< Decodes it, or waits for the thread that does: a screenshot shows everything.
        LeaveOut, ///< Draws without it until another thread has decoded it: a window's frames never wait.
    };

    explicit TextureCache(RenderDevice& device, Missing missing = Missing::Wait);

    /// Uploads the picture unless that is done. Its place has no texture while it is left out, and for good when it
    /// cannot be read, which is logged once. Null is plain white.
    const Place& Use(const Picture* picture);

    void EndFrame();

private:
    /// A row of cells, filled from the left.
    struct Shelf
    {
        PixelSize Next;
        int Height;
    };

    struct Page
    {
        TextureId Texture;
        PixelSize Size;
        bool IsShared;
        int64_t LastUsed = 0;
        std::vector<Shelf> Shelves;

        std::optional<PixelSize> Reserve(PixelSize cell);
    };

    struct Entry
    {
        Place Where;
        Page* On = nullptr;
        bool IsSettled = false; ///< In a texture, or unreadable.
    };

    void Load(const Picture* picture, Entry& entry);
    Entry Add(const PreparedPicture& prepared);
    std::pair<Page*, PixelSize> Reserve(PixelSize cell);

    RenderDevice& m_device;
    Missing m_missing;
    std::list<Page> m_pages;
    std::unordered_map<const Picture*, Entry> m_entries;
    int64_t m_frame = 0;
};

}

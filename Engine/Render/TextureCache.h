#pragma once

#include "Engine/Render/RenderDevice.h"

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

    struct Place
    {
        TextureId Texture = 0; ///< 0 for a picture that cannot be read.
        Vec2 Origin{0, 0};
        Vec2 Extent{0, 0};

        Vec2 ToTexture(Vec2 uv) const { return Origin + uv * Extent; }
    };

    explicit TextureCache(RenderDevice& device) : m_device(device) {}

    /// Decodes and uploads the picture unless that is done; a failure is logged once. Null is plain white.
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
        int64_t LastUsed = 0;
        std::vector<Shelf> Shelves;

        std::optional<PixelSize> Reserve(PixelSize cell);
    };

    struct Entry
    {
        Place Where;
        Page* On = nullptr;
    };

    Entry Add(const Pixels& pixels);
    std::pair<Page*, PixelSize> Reserve(PixelSize cell);

    RenderDevice& m_device;
    std::list<Page> m_pages;
    std::unordered_map<const Picture*, Entry> m_entries;
    int64_t m_frame = 0;
};

}

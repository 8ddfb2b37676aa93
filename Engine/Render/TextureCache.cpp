#include "Engine/Render/TextureCache.h"

#include "Engine/Core/Log.h"

#include <algorithm>
#include <utility>

namespace Engine
{
namespace
{

constexpr PixelSize AtlasSize{2048, 2048};
constexpr int LargestCellArea = 512 * 512;

/// One pixel of the smallest mip level. Cells keep to this grid and have this rim, so that no level mixes two.
constexpr int Grid = 1 << (RenderDevice::MipLevels - 1);

/// A picture is uploaded in bands, which stay in the processor's cache and need no fresh memory.
constexpr int BandHeight = 16 * Grid;

}

const TextureCache::Place& TextureCache::Use(const Picture* picture)
{
    const auto [found, isNew] = m_entries.try_emplace(picture);
    Entry& entry = found->second;
    if (isNew)
        Guarded([&] { entry = Add(picture ? picture->Decode() : Pixels({1, 1})); });
    if (entry.On)
        entry.On->LastUsed = m_frame;
    return entry.Where;
}

void TextureCache::EndFrame()
{
    ++m_frame;
    m_pages.remove_if([this](const Page& page) {
        if (m_frame - page.LastUsed <= FramesKept)
            return false;
        std::erase_if(m_entries, [&](const auto& entry) { return entry.second.On == &page; });
        m_device.DeleteTexture(page.Texture);
        return true;
    });
}

TextureCache::Entry TextureCache::Add(const Pixels& pixels)
{
    const PixelSize cell = (pixels.Size + 3 * Grid - 1) / Grid * Grid;
    const auto [page, corner] = Reserve(cell);

    for (int top = 0; top < cell.y; top += BandHeight)
    {
        Pixels level = pixels.Extended({Grid, Grid - top}, {cell.x, std::min(BandHeight, cell.y - top)});
        for (int i = 0; i < RenderDevice::MipLevels; ++i)
        {
            if (i > 0)
                level = level.Halved();
            m_device.Upload(page->Texture, i, (corner + PixelSize(0, top)) >> i, level);
        }
    }

    // A picture's v runs up, a texture's rows down.
    const Vec2 bottomLeft(corner + Grid + PixelSize(0, pixels.Size.y));
    const Vec2 size(page->Size);
    return {{page->Texture, bottomLeft / size, Vec2(pixels.Size.x, -pixels.Size.y) / size}, page};
}

std::pair<TextureCache::Page*, PixelSize> TextureCache::Reserve(PixelSize cell)
{
    const bool isSmall = cell.x * cell.y <= LargestCellArea && cell.x <= AtlasSize.x && cell.y <= AtlasSize.y;
    for (Page& page : m_pages)
    {
        if (const auto corner = isSmall ? page.Reserve(cell) : std::nullopt)
            return {&page, *corner};
    }
    const PixelSize size = isSmall ? AtlasSize : cell;
    Page& page = m_pages.emplace_back(Page{m_device.CreateTexture(size), size});
    return {&page, page.Reserve(cell).value()};
}

std::optional<PixelSize> TextureCache::Page::Reserve(PixelSize cell)
{
    for (Shelf& shelf : Shelves)
    {
        if (cell.y <= shelf.Height && cell.y * 3 >= shelf.Height * 2 && shelf.Next.x + cell.x <= Size.x)
            return std::exchange(shelf.Next, shelf.Next + PixelSize(cell.x, 0));
    }
    const int top = Shelves.empty() ? 0 : Shelves.back().Next.y + Shelves.back().Height;
    if (top + cell.y > Size.y || cell.x > Size.x)
        return std::nullopt;
    Shelves.push_back({{cell.x, top}, cell.y});
    return PixelSize(0, top);
}

}

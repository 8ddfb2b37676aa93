/*
 * Maps pictures to places in textures and loads them on first use. Use looks up the entry, Load
 * fetches the decoded picture, and Add reserves a cell on a page and uploads its mip levels there.
 * Each Use stamps the entry's page with the frame counter. EndFrame advances that counter and
 * drops whole pages that have gone unused for too long, together with their entries.
 */
#include "Engine/Render/TextureCache.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/PictureDecoder.h"

#include <algorithm>
#include <utility>

namespace Engine
{
namespace
{

constexpr PixelSize AtlasSize{2048, 2048};
constexpr int LargestCellArea = 512 * 512;

constexpr int Grid = PreparedPicture::Grid;

}

TextureCache::TextureCache(RenderDevice& device, Missing missing) : m_device(device), m_missing(missing)
{
    if (missing == Missing::LeaveOut)
        PictureDecoder::Get().DecodeAhead();
}

const TextureCache::Place& TextureCache::Use(const Picture* picture)
{
    Entry& entry = m_entries[picture];
    // A picture that is not decoded yet stays unsettled, so the next Use asks again. When Load
    // throws, the entry is settled without a texture and not tried again.
    if (!entry.IsSettled && !Guarded([&] { Load(picture, entry); }))
        entry.IsSettled = true;
    if (entry.On)
        entry.On->LastUsed = m_frame;
    return entry.Where;
}

void TextureCache::Load(const Picture* picture, Entry& entry)
{
    if (!picture)
    {
        entry = Add(PreparedPicture(Pixels({1, 1})));
        return;
    }
    PictureDecoder& decoder = PictureDecoder::Get();
    auto prepared = m_missing == Missing::Wait ? decoder.Await(*picture) : decoder.Take(*picture);
    if (!prepared)
        return;
    entry = Add(*prepared);
    decoder.AddResident(*picture);
    decoder.Release(std::move(prepared));
}

void TextureCache::EndFrame()
{
    ++m_frame;
    m_pages.remove_if([this](const Page& page) {
        if (m_frame - page.LastUsed <= (page.IsShared ? FramesKept : FramesKeptAlone))
            return false;
        // Entries hold a pointer to their page, so they must go with it. A later Use then starts
        // from a fresh entry and loads the picture anew.
        std::erase_if(m_entries, [&](const auto& entry) {
            if (entry.second.On != &page)
                return false;
            // The null key is the white picture, which was never added as a resident.
            if (entry.first)
                PictureDecoder::Get().RemoveResident(*entry.first);
            return true;
        });
        m_device.DeleteTexture(page.Texture);
        return true;
    });
}

TextureCache::Entry TextureCache::Add(const PreparedPicture& prepared)
{
    const auto [page, corner] = Reserve(prepared.Cell);
    for (int i = 0; i < RenderDevice::MipLevels; ++i)
        m_device.Upload(page->Texture, i, corner >> i, prepared.Levels.at(i));

    // A picture's v runs up, a texture's rows down.
    const PixelSize pictureSize = prepared.Size;
    // Origin is the bottom left and Extent.y is negative. A 64 by 32 picture whose top left pixel
    // is at (256, 512) in a 2048 page gets v = 544/2048 at the bottom and 512/2048 at the top.
    const Vec2 bottomLeft(corner + Grid + PixelSize(0, pictureSize.y));
    const Vec2 size(page->Size);
    return {{page->Texture, bottomLeft / size, Vec2(pictureSize.x, -pictureSize.y) / size}, page, true};
}

std::pair<TextureCache::Page*, PixelSize> TextureCache::Reserve(PixelSize cell)
{
    // Both limits matter: 1024 by 256 is just small enough to share, while 4096 by 16 has little
    // area but is wider than an atlas.
    const bool isSmall = cell.x * cell.y <= LargestCellArea && cell.x <= AtlasSize.x && cell.y <= AtlasSize.y;
    for (Page& page : m_pages)
    {
        if (const auto corner = isSmall ? page.Reserve(cell) : std::nullopt)
            return {&page, *corner};
    }
    const PixelSize size = isSmall ? AtlasSize : cell;
    // A list keeps its pages at fixed addresses, which Entry::On relies on. A lone page is exactly
    // as large as its cell, so it is full at once.
    Page& page = m_pages.emplace_back(Page{m_device.CreateTexture(size), size, isSmall});
    return {&page, page.Reserve(cell).value()};
}

std::optional<PixelSize> TextureCache::Page::Reserve(PixelSize cell)
{
    for (Shelf& shelf : Shelves)
    {
        // A shelf takes cells from two thirds of its height up, to waste little: one of 90 takes
        // heights 60 to 90.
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

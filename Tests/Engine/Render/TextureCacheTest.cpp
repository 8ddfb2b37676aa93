#include "Engine/Render/TextureCache.h"
#include "Engine/Render/Sprite.h"

#include <array>
#include <gtest/gtest.h>

namespace Engine
{
namespace
{

/// Keeps the one texture in memory.
struct MemoryDevice : RenderDevice
{
    std::array<Pixels, MipLevels> Levels{Pixels(), Pixels(), Pixels()};

    TextureId CreateTexture(PixelSize size) override
    {
        for (int i = 0; i < MipLevels; ++i)
            Levels.at(i) = Pixels(size >> i);
        return 1;
    }

    void Upload(TextureId /*texture*/, int level, PixelSize corner, const Pixels& pixels) override
    {
        for (int y = 0; y < pixels.Size.y; ++y)
        {
            for (int x = 0; x < pixels.Size.x; ++x)
                Levels.at(level).At(corner.x + x, corner.y + y) = pixels.At(x, y);
        }
    }
};

TEST(TextureCache, UploadsATallPictureWithoutSeamsAtAnyLevel)
{
    Pixels stripes({5, 250});
    for (int y = 0; y < stripes.Size.y; ++y)
    {
        for (int x = 0; x < stripes.Size.x; ++x)
            stripes.At(x, y) = {static_cast<uint8_t>(y), static_cast<uint8_t>(255 - y), 0, 255};
    }
    const Sprite sprite("stripes", stripes);
    MemoryDevice device;
    TextureCache(device).Use(&sprite);

    // The picture lies inside a rim of four pixels, and a mean that ends in a half is rounded up.
    for (int level = 0; level < RenderDevice::MipLevels; ++level)
    {
        for (int y = 0; y < 248; y += 1 << level)
        {
            const Color32 color = device.Levels.at(level).At(0, (y + 4) >> level);
            ASSERT_EQ(color.R, y + level) << "level " << level;
            ASSERT_EQ(color.G, 255 - y - level / 2) << "level " << level;
            ASSERT_EQ(color.A, 255) << "level " << level;
        }
    }
    EXPECT_EQ(device.Levels[0].At(0, 0).G, 255);
    EXPECT_EQ(device.Levels[0].At(12, 257).R, 249);
}

}
}

/*
 * Checks that the texture cache uploads what a picture decodes to, on which thread it decodes, and
 * what becomes of a picture that fails. MemoryDevice takes the place of a graphics device and
 * keeps the uploaded pixels, so that a test can compare them with their source. With
 * Missing::LeaveOut a use may answer texture 0 until another thread is done, so those tests repeat
 * frames through FramesUntilSettled.
 */
#include "Engine/Render/TextureCache.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/Sprite.h"
#include "Tests/Support/RuntimeTest.h"

#include <array>
#include <chrono>
#include <thread>

namespace Tests
{
namespace
{

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

/// Keeps the one texture in memory.
struct MemoryDevice : RenderDevice
{
    std::array<Pixels, MipLevels> Levels{Pixels(), Pixels(), Pixels()};

    TextureId CreateTexture(PixelSize size) override
    {
        // Each level is half as wide and high as the one before. Creating a second texture would
        // replace the first one's pixels. The id must not be 0, which stands for no texture.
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

/// Tells on which thread it was decoded, and may fail.
struct WatchedPicture : Picture
{
    Pixels Content{{8, 8}};
    bool Fails = false;
    std::shared_ptr<std::thread::id> DecodedOn = std::make_shared<std::thread::id>();

    std::function<Pixels()> Decoding() const override
    {
        // The closure copies the pixels and shares the thread id, so it reads nothing of the
        // picture itself while it runs on another thread.
        return [content = Content, fails = Fails, decodedOn = DecodedOn] {
            *decodedOn = std::this_thread::get_id();
            if (fails)
                throw Error("no such picture");
            return content;
        };
    }
};

/// Uses the picture in frames a millisecond apart until it has a texture or failed; answers how many frames drew it.
int FramesUntilSettled(TextureCache& cache, const Picture& picture, const std::function<bool()>& failed)
{
    // The limit turns a decode that never ends into -1 instead of a test that hangs. A picture
    // that is ready at its first use answers 1.
    for (int frame = 1; frame < 10000; ++frame)
    {
        if (cache.Use(&picture).Texture || failed())
            return frame;
        cache.EndFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return -1;
}

using TextureCacheTest = RuntimeTest;

TEST_F(TextureCacheTest, UploadsATallPictureWithoutSeamsAtAnyLevel)
{
    // Red rises and green falls by one per row, so each pixel tells which row it came from.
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
        // The rows stop short of 248, so that a pixel of level 2 covers four rows of the picture;
        // the last two of the 250 would be mixed with the rim.
        for (int y = 0; y < 248; y += 1 << level)
        {
            // For y = 0, level 1 averages red 0 and 1 to 0.5, rounded up to 1, and green 255 and
            // 254 to 255. Level 2 averages red 1 and 3 to 2, and green 255 and 253 to 254.
            const Color32 color = device.Levels.at(level).At(0, (y + 4) >> level);
            ASSERT_EQ(color.R, y + level) << "level " << level;
            ASSERT_EQ(color.G, 255 - y - level / 2) << "level " << level;
            ASSERT_EQ(color.A, 255) << "level " << level;
        }
    }
    EXPECT_EQ(device.Levels[0].At(0, 0).G, 255);
    // With the rim the picture takes 5 + 8 = 13 by 250 + 8 = 258 pixels, so this is the rim's far
    // corner. It repeats the last row, whose red is 249.
    EXPECT_EQ(device.Levels[0].At(12, 257).R, 249);
}

TEST_F(TextureCacheTest, AWindowsFrameLeavesOutWhatAnotherThreadStillDecodes)
{
    WatchedPicture picture;
    picture.Content.At(3, 4) = {10, 20, 30, 255};
    MemoryDevice device;
    TextureCache cache(device, TextureCache::Missing::LeaveOut);

    // The other thread may be done by the time it is asked again, if this one was held up in between.
    EXPECT_EQ(cache.Use(&picture).Texture, 0U);
    EXPECT_GT(FramesUntilSettled(cache, picture, [] { return false; }), 0);
    EXPECT_NE(*picture.DecodedOn, std::this_thread::get_id());
    EXPECT_EQ(device.Levels[0].At(3 + PreparedPicture::Grid, 4 + PreparedPicture::Grid).B, 30);

    // What waits decodes on the calling thread, unless another one has begun.
    WatchedPicture waited;
    MemoryDevice other;
    EXPECT_NE(TextureCache(other).Use(&waited).Texture, 0U);
    EXPECT_EQ(*waited.DecodedOn, std::this_thread::get_id());
}

TEST_F(TextureCacheTest, AGlyphDrawnOnAnotherThreadIsTheOneDrawnHere)
{
    const Glyph& glyph = Fonts::Get().GlyphOf(U'g', FontStyle::Title);
    MemoryDevice device;
    TextureCache cache(device, TextureCache::Missing::LeaveOut);
    ASSERT_GT(FramesUntilSettled(cache, glyph, [] { return false; }), 0);

    const Pixels here = glyph.Decode();
    for (int y = 0; y < here.Size.y; ++y)
    {
        for (int x = 0; x < here.Size.x; ++x)
        {
            // The rim shifts the picture, so its pixel (0, 0) lies at (Grid, Grid) in the texture.
            const Color32 there = device.Levels[0].At(x + PreparedPicture::Grid, y + PreparedPicture::Grid);
            ASSERT_EQ(there.A, here.At(x, y).A) << x << " " << y;
        }
    }
}

TEST_F(TextureCacheTest, AnUnreadablePictureIsLoggedOnceAndNeverDrawn)
{
    for (const auto missing : {TextureCache::Missing::Wait, TextureCache::Missing::LeaveOut})
    {
        WatchedPicture broken;
        broken.Fails = true;
        MemoryDevice device;
        TextureCache cache(device, missing);
        std::vector<std::string> errors;
        // The log is empty once its errors are taken, so the lambda has to keep them for the check
        // below. The three uses that follow must not add another.
        FramesUntilSettled(cache, broken, [&] { return !(errors = TakeErrors()).empty(); });
        for (int frame = 0; frame < 3; ++frame)
            EXPECT_EQ(cache.Use(&broken).Texture, 0U);
        EXPECT_THAT(errors, ElementsAre(HasSubstr("no such picture")));
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

}
}

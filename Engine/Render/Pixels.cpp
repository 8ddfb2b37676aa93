/*
 * Reads and writes PNG files through libpng's simplified interface, and makes the enlarged and
 * halved copies that mip levels are built from. Both ways of reading begin differently but end in
 * FinishReading, which premultiplies the colours. Extended and Halved work row by row through
 * RowOf.
 */
#include "Engine/Render/Pixels.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Strings.h"

#include <algorithm>
#include <array>
#include <bit>
#include <png.h>
#include <span>

namespace Engine
{
namespace
{

/// libpng frees its own state when a call fails or ends the picture, but not when we throw in between.
struct Png : png_image
{
    // The members not named here become zero, which tells png_image_free that there is no state to
    // free yet.
    Png() : png_image{.version = PNG_IMAGE_VERSION} {}
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;
    ~Png() { png_image_free(this); }

    void Check(int succeeded, std::string_view verb, std::string_view origin) const
    {
        if (!succeeded)
            throw Error(Format("cannot {0} {1}: {2}", verb, origin, std::string_view(message)));
    }
};

/// Decodes straight into the result: for a large picture, fresh memory for a copy costs as much as decoding does.
Pixels FinishReading(Png& png, std::string_view origin)
{
    // The format must be set before the read is finished. It asks for four bytes a pixel whatever
    // the file holds, which is what Data has room for.
    png.format = PNG_FORMAT_RGBA;
    Pixels pixels(PixelSize(png.width, png.height));
    png.Check(png_image_finish_read(&png, nullptr, pixels.Data.data(), 0, nullptr), "read", origin);

    for (Color32& color : pixels.Data)
    {
        // Adding 127 rounds to the nearest: a channel of 200 at alpha 128 gives 25727 / 255, which
        // is 100.
        const auto scale = [&](uint8_t channel) { return static_cast<uint8_t>((channel * color.A + 127) / 255); };
        if (color.A < 255)
            color = {scale(color.R), scale(color.G), scale(color.B), color.A};
    }
    return pixels;
}

auto RowOf(auto& pixels, int y)
{
    // The span points into the picture's own Data, and is read-only when the picture is const.
    return std::span(pixels.Data).subspan(static_cast<size_t>(y) * pixels.Size.x, pixels.Size.x);
}

/// Adds two channels at a time, each with a byte to spare above it.
Color32 Mean(const std::array<Color32, 4>& colors)
{
    constexpr uint32_t EveryOther = 0x00FF00FF;
    constexpr uint32_t Rounding = 0x00020002;
    // Starting from 2 in each half makes the division by four round. A sum reaches at most 4 * 255
    // + 2 = 1022, so it never spills into the channel above; the masks then remove the bits that
    // the shift brings down from there.
    uint32_t even = Rounding;
    uint32_t odd = Rounding;
    for (const uint32_t color : std::bit_cast<std::array<uint32_t, 4>>(colors))
    {
        even += color & EveryOther;
        odd += color >> 8 & EveryOther;
    }
    return std::bit_cast<Color32>((even >> 2 & EveryOther) | (odd >> 2 & EveryOther) << 8);
}

}

Pixels Pixels::ReadPng(const std::string& path)
{
    Png png;
    png.Check(png_image_begin_read_from_file(&png, path.c_str()), "read", path);
    return FinishReading(png, path);
}

Pixels Pixels::FromPng(std::string_view bytes)
{
    Png png;
    png.Check(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()), "read", "the picture");
    return FinishReading(png, "the picture");
}

void Pixels::WritePng(const std::string& path) const
{
    Png png;
    png.width = Size.x;
    png.height = Size.y;
    png.format = PNG_FORMAT_RGBA;
    png.Check(png_image_write_to_file(&png, path.c_str(), 0, Data.data(), 0, nullptr), "write", path);
}

Pixels Pixels::Extended(PixelSize offset, PixelSize size) const
{
    Pixels result(size);
    for (int y = 0; y < size.y; ++y)
    {
        // Rows beyond the picture repeat its first or last one. With an offset of 4 and a height
        // of 10, rows 0 to 4 show row 0, and rows from 13 on show row 9. The picture must not be
        // empty, and must fit into `size` at the offset.
        const auto from = RowOf(*this, std::clamp(y - offset.y, 0, Size.y - 1));
        const auto to = RowOf(result, y);
        std::ranges::fill(to.first(offset.x), from.front());
        std::ranges::copy(from, to.subspan(offset.x, from.size()).begin());
        std::ranges::fill(to.subspan(offset.x + from.size()), from.back());
    }
    return result;
}

Pixels Pixels::Halved() const
{
    Pixels result(Size / 2);
    for (int y = 0; y < result.Size.y; ++y)
    {
        const Color32* upper = RowOf(*this, 2 * y).data();
        const Color32* lower = RowOf(*this, 2 * y + 1).data();
        for (Color32& color : RowOf(result, y))
        {
            // A plain mean is right because colours are premultiplied: clear pixels add no colour
            // of their own.
            color = Mean({upper[0], upper[1], lower[0], lower[1]});
            upper += 2;
            lower += 2;
        }
    }
    return result;
}

}

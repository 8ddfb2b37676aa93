#include "Engine/Render/Pixels.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Strings.h"

#include <SDL_image.h>
#include <algorithm>

namespace Engine
{
namespace
{

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

Pixels Premultiplied(const Surface& file, std::string_view origin)
{
    const Surface surface(file ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!surface)
        throw Error(Format("cannot read {0}: {1}", origin, SDL_GetError()));

    Pixels pixels({surface->w, surface->h});
    const auto* source = static_cast<const Color32*>(surface->pixels); // Rows of four-byte pixels have no padding.
    std::transform(source, source + pixels.Data.size(), pixels.Data.begin(), [](Color32 color) {
        const auto scale = [&](uint8_t channel) { return static_cast<uint8_t>((channel * color.A + 127) / 255); };
        return Color32{scale(color.R), scale(color.G), scale(color.B), color.A};
    });
    return pixels;
}

}

Pixels Pixels::ReadPng(const std::string& path)
{
    return Premultiplied(Surface(IMG_Load(path.c_str())), path);
}

Pixels Pixels::FromPng(std::string_view bytes)
{
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return Premultiplied(Surface(IMG_LoadTyped_RW(source, 1, "PNG")), "the picture");
}

void Pixels::WritePng(const std::string& path) const
{
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(Data.data()), Size.x, Size.y, 32,
                                                             Size.x * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw Error(Format("cannot write {0}: {1}", path, SDL_GetError()));
}

Pixels Pixels::Extended(PixelSize offset, PixelSize size) const
{
    Pixels result(size);
    for (int y = 0; y < size.y; ++y)
    {
        for (int x = 0; x < size.x; ++x)
            result.At(x, y) = At(std::clamp(x - offset.x, 0, Size.x - 1), std::clamp(y - offset.y, 0, Size.y - 1));
    }
    return result;
}

Pixels Pixels::Halved() const
{
    Pixels result(Size / 2);
    for (int y = 0; y < Size.y; y += 2)
    {
        for (int x = 0; x < Size.x; x += 2)
        {
            const auto mean = [&](uint8_t Color32::* channel) {
                const int sum =
                    At(x, y).*channel + At(x + 1, y).*channel + At(x, y + 1).*channel + At(x + 1, y + 1).*channel;
                return static_cast<uint8_t>((sum + 2) / 4);
            };
            result.At(x / 2, y / 2) = {mean(&Color32::R), mean(&Color32::G), mean(&Color32::B), mean(&Color32::A)};
        }
    }
    return result;
}

}

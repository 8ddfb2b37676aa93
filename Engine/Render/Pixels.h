#pragma once

#include "Engine/Core/Maths.h"
#include "Engine/Render/PageAllocator.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine
{

using PixelSize = glm::ivec2;

/// A picture in memory, top row first. Colours are premultiplied, so that filtering leaves no dark fringes.
struct Pixels
{
    PixelSize Size{0, 0};
    std::vector<Color32, PageAllocator<Color32>> Data;

    explicit Pixels(PixelSize size = {0, 0}) : Size(size), Data(static_cast<size_t>(size.x) * size.y) {}

    /// Both throw an Error that names the file.
    static Pixels ReadPng(const std::string& path);
    void WritePng(const std::string& path) const;

    /// The same from a file's content.
    static Pixels FromPng(std::string_view bytes);

    Color32& At(int x, int y) { return Data[static_cast<size_t>(y) * Size.x + x]; }
    Color32 At(int x, int y) const { return Data[static_cast<size_t>(y) * Size.x + x]; }

    /// A larger picture with this one at `offset`, its edges repeated outward.
    Pixels Extended(PixelSize offset, PixelSize size) const;

    /// Each pixel is the mean of four; both sides must be even.
    Pixels Halved() const;
};

/// Something that a mesh can show. The renderer asks for its pixels when it is first drawn, and again after it has
/// dropped them. It must last as long as the runtime.
class Picture
{
public:
    virtual ~Picture() = default;

    /// The work that reads the pixels. It holds all that it needs, so that another thread may run it, even after the
    /// picture has gone. It throws an Error when the source is bad.
    virtual std::function<Pixels()> Decoding() const = 0;

    Pixels Decode() const { return Decoding()(); }
};

}

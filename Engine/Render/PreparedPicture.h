#pragma once

#include "Engine/Render/RenderDevice.h"

#include <array>

namespace Engine
{

/// A picture as a texture takes it: in a cell with a rim of repeated edges, at every mip level. Making it is the
/// costly part of showing a picture, and needs nothing but the pixels, so any thread may do it.
struct PreparedPicture
{
    /// One pixel of the smallest mip level. Cells keep to this grid and have this rim, so that no level mixes two.
    static constexpr int Grid = 1 << (RenderDevice::MipLevels - 1);

    explicit PreparedPicture(const Pixels& pixels);

    PixelSize Size;                                     ///< Of the picture itself.
    PixelSize Cell;                                     ///< Of level 0, rim included.
    std::array<Pixels, RenderDevice::MipLevels> Levels; ///< The cell, halved at each step.
};

}

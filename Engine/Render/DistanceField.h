#pragma once

#include "Engine/Render/Pixels.h"

struct FT_Outline_;

namespace Engine
{

/// Turns a glyph's picture, whose alpha is coverage, into a distance field: alpha becomes 128 on the outline, and
/// reaches 255 and 0 at `spread` pixels inside and outside it. `corner` is the picture's top left in the outline's
/// space.
void ToDistanceField(Pixels& pixels, FT_Outline_& outline, Vec2 corner, float spread);

}

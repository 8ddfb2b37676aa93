/*
 * Replaces the alpha of a rendered glyph with the distance to its outline. FreeType walks the
 * outline through four callbacks, which hand lines and curves on as cubics that are cut into short
 * pieces. Each piece lowers the squared distance kept for the pixels around it. The walk still
 * needs the old coverage to skip buried pieces, and so does the sign of the distance, so alpha is
 * overwritten last.
 */
#include "Engine/Render/DistanceField.h"

#include <ft2build.h>
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <utility>

namespace Engine
{
namespace
{

/// Follows an outline, and keeps for each pixel the squared distance to the nearest piece so far. FreeType's own
/// fields take several milliseconds a glyph, which would show as a stutter.
struct Tracer
{
    const Pixels& Coverage;
    Vec2 Corner;
    float Spread;
    std::vector<float> Nearest;
    Vec2 Pen{0, 0};

    /// To where pixels have their middles at whole numbers.
    Vec2 ToPixels(const FT_Vector* point) const
    {
        // FreeType counts in 1/64 pixel with y upwards. With the corner at (-20, 50), the point
        // (128, 640) is (2, 10) in pixels and becomes (21.5, 39.5).
        return (Vec2(point->x, point->y) / 64.F - Corner) * Vec2(1, -1) - 0.5F;
    }

    /// Where contours overlap, a piece has ink on both sides and is no edge.
    bool IsBuried(Vec2 from, Vec2 to) const
    {
        const Vec2 across = Vec2(from.y - to.y, to.x - from.x) / std::max(Length(to - from), 1e-3F);
        return std::ranges::all_of(std::array{-1.F, 0.F, 1.F}, [&](float side) {
            // Reads one pixel to either side of the piece, so the picture needs that much room
            // around the outline.
            const PixelSize pixel(glm::round((from + to) / 2.F + across * side));
            return Coverage.At(pixel.x, pixel.y).A >= 250;
        });
    }

    void PieceTo(Vec2 to)
    {
        // The pen moves even if the piece is then skipped, because the next one starts here.
        const Vec2 from = std::exchange(Pen, to);
        if (IsBuried(from, to))
            return;
        const Vec2 span = to - from;
        const Vec2 perLength = span / std::max(glm::dot(span, span), 1e-6F);
        const PixelSize first = glm::max(PixelSize(glm::min(from, to) - Spread), 0);
        const PixelSize last = glm::min(PixelSize(glm::max(from, to) + Spread), Coverage.Size - 1);
        for (int y = first.y; y <= last.y; ++y)
        {
            float* row = &Nearest[static_cast<size_t>(y) * Coverage.Size.x];
            for (int x = first.x; x <= last.x; ++x)
            {
                const Vec2 offset = Vec2(x, y) - from;
                // The dot product is the pixel's place along the piece. From (0, 0) with a span of
                // (2, 0), pixel (1, 3) gives 0.5, a gap of (0, 3) and a squared distance of 9.
                const Vec2 gap = offset - Lerp(Vec2(0), span, glm::dot(offset, perLength));
                row[x] = std::min(row[x], glm::dot(gap, gap));
            }
        }
    }

    void CurveTo(Vec2 first, Vec2 second, Vec2 to)
    {
        constexpr float PixelsPerPiece = 1.5F;
        const Vec2 from = Pen;
        const float length = Length(first - from) + Length(second - first) + Length(to - second);
        // The control polygon is never shorter than the curve. A length of 10 makes 7 pieces; a
        // length of 0 makes none, so nothing is divided by zero.
        const float pieces = std::ceil(length / PixelsPerPiece);
        for (int i = 1; i <= static_cast<int>(pieces); ++i)
        {
            const float t = static_cast<float>(i) / pieces;
            const float s = 1 - t;
            PieceTo(s * s * s * from + 3 * s * t * (s * first + t * second) + t * t * t * to);
        }
    }
};

using Point = const FT_Vector*;

int Move(Point to, void* user)
{
    auto& tracer = *static_cast<Tracer*>(user);
    tracer.Pen = tracer.ToPixels(to);
    return 0;
}

int Line(Point to, void* user)
{
    auto& tracer = *static_cast<Tracer*>(user);
    const Vec2 end = tracer.ToPixels(to);
    // A straight line is cut up as well, so that one which is partly buried keeps its visible
    // part.
    tracer.CurveTo(Lerp(tracer.Pen, end, 1.F / 3), Lerp(tracer.Pen, end, 2.F / 3), end);
    return 0;
}

int Conic(Point control, Point to, void* user)
{
    auto& tracer = *static_cast<Tracer*>(user);
    const Vec2 pull = tracer.ToPixels(control) * 2.F;
    tracer.CurveTo((tracer.Pen + pull) / 3.F, (tracer.ToPixels(to) + pull) / 3.F, tracer.ToPixels(to));
    return 0;
}

int Cubic(Point first, Point second, Point to, void* user)
{
    auto& tracer = *static_cast<Tracer*>(user);
    tracer.CurveTo(tracer.ToPixels(first), tracer.ToPixels(second), tracer.ToPixels(to));
    return 0;
}

}

void ToDistanceField(Pixels& pixels, FT_Outline& outline, Vec2 corner, float spread)
{
    // Starting at the squared spread caps the distance of pixels that no piece reaches.
    Tracer tracer{pixels, corner, spread, std::vector(pixels.Data.size(), spread * spread)};
    const FT_Outline_Funcs steps{Move, Line, Conic, Cubic};
    FT_Outline_Decompose(&outline, &steps, &tracer);

    for (size_t i = 0; i < pixels.Data.size(); ++i)
    {
        uint8_t& alpha = pixels.Data[i].A;
        const float depth = std::sqrt(tracer.Nearest[i]) * (alpha >= 128 ? 1.F : -1.F);
        // With a spread of 20, a pixel 10 inside gets 192 and one 10 outside gets 64. At 20 inside
        // the sum is 256, which the clamp brings into a byte's range.
        alpha = static_cast<uint8_t>(std::clamp(128.5F + depth / spread * 127.5F, 0.F, 255.F));
    }
}

}

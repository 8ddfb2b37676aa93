/*
 * Maps a tween's linear progress to an eased one. Evaluate settles the ends and the special codes
 * first, then splits the remaining codes by arithmetic into a family and a mode, which Shape
 * combines. That arithmetic ties the order of Families to the order of the Ease codes, three to a
 * family.
 */
#include "Engine/Tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Engine
{
namespace
{

using Curve = double (*)(double);
using std::numbers::pi;

double InBounce(double t)
{
    // Four parabolas, each a quarter as high as the next.
    const double x = (1 - t) * 2.75;
    const auto arc = [x](double middle, double height) { return height - (x - middle) * (x - middle); };
    // The arcs meet at height 0 where x is 1, 2 and 2.5. For t = 0.5, x is 1.375, and the second
    // arc gives 0.25 - 0.015625 = 0.234375.
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5, 0.25) : x < 2.5 ? arc(2.25, 0.0625) : arc(2.625, 0.015625);
}

/// Each family's "in" curve; "out" and "in-out" are its mirror images.
constexpr std::array<Curve, 10> Families{
    [](double t) { return 1 - std::cos(t * pi / 2); },
    [](double t) { return t * t; },
    [](double t) { return t * t * t; },
    [](double t) { return t * t * t * t; },
    [](double t) { return t * t * t * t * t; },
    [](double t) { return std::exp2(10 * (t - 1)); },
    [](double t) { return 1 - std::sqrt(1 - t * t); },
    [](double t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / 0.3); },
    [](double t) { return t * t * (2.70158 * t - 1.70158); },
    InBounce,
};

/// `mode` is 0 for in, 1 for out and 2 for in-out.
double Shape(Curve in, int mode, double t)
{
    // Each half runs the curve at double speed and half height. With the square curve, 0.75 gives
    // 1 - 0.25 / 2 = 0.875.
    if (mode == 2)
        return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    return mode == 0 ? in(t) : 1 - in(1 - t);
}

/// There, back, and there again.
double Flash(double t)
{
    // Reaches 1 at a third, 0 at two thirds and 1 again at the end.
    return 1 - std::abs(std::fmod(3 * t, 2) - 1);
}

}

std::span<const char* const> NamesOf(Ease /*ease*/)
{
    // A name's index is its enum value, so both lists must keep the same order.
    static constexpr std::array Names{"Default",    "Linear",       "InSine",  "OutSine",  "InOutSine",  "InQuad",
                                      "OutQuad",    "InOutQuad",    "InCubic", "OutCubic", "InOutCubic", "InQuart",
                                      "OutQuart",   "InOutQuart",   "InQuint", "OutQuint", "InOutQuint", "InExpo",
                                      "OutExpo",    "InOutExpo",    "InCirc",  "OutCirc",  "InOutCirc",  "InElastic",
                                      "OutElastic", "InOutElastic", "InBack",  "OutBack",  "InOutBack",  "InBounce",
                                      "OutBounce",  "InOutBounce",  "Flash",   "InFlash",  "OutFlash",   "InOutFlash"};
    return Names;
}

double Evaluate(Ease ease, double progress)
{
    // Written as a negation so that NaN also ends here. The exact ends matter because some curves
    // miss them: the exponential one gives about 0.001 at 0.
    if (!(progress > 0))
        return 0;
    if (progress >= 1)
        return 1;
    if (ease == Ease::Linear)
        return progress;
    if (ease == Ease::Flash)
        return Flash(progress);
    // The flash comes first, and its result is then shaped by the square curve.
    if (ease > Ease::Flash && ease <= Ease::InOutFlash)
        return Shape(Families[1], static_cast<int>(ease) - static_cast<int>(Ease::InFlash), Flash(progress));
    if (ease < Ease::InSine || ease > Ease::InOutBounce)
        ease = Ease::OutQuad;
    // OutCubic is code 9, so its index is 7: family 2, the cube, and mode 1, out.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    return Shape(Families.at(index / 3), index % 3, progress);
}

}

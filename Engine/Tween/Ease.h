#pragma once

#include <span>

namespace Engine
{

/// The codes are stored in data: never reorder them.
// clang-format off
enum class Ease
{
    Default, ///< OutQuad.
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};
// clang-format on

std::span<const char* const> NamesOf(Ease ease);

/// The eased progress: exactly 0 at 0 and 1 at 1. An unknown code eases as the default.
double Evaluate(Ease ease, double progress);

}

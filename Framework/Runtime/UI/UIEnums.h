/*
 * Names the layers and animations of a view, in enumerations and in tables indexed by the
 * enumerator's value, so a new enumerator needs its name at the same position: UILayer::Tip is 3,
 * and Names[3] is "Tip".
 */
#pragma once

#include <span>

namespace Framework::Runtime::inline UI
{

/// From the back to the front.
enum class UILayer
{
    Default,
    Child,
    Navigation,
    Tip,
    Guide,
    Top
};

enum class UIAnimationType
{
    None,
    FromLeft,
    FromRight,
    FromTop,
    FromBottom,
    Popup,
    FadeIn,
    FadeOut,
    ToLeft,
    ToRight,
    ToTop,
    ToBottom
};

inline std::span<const char* const> NamesOf(UILayer /*layer*/)
{
    // UIManager::Startup makes as many layers as there are names here.
    static constexpr const char* Names[] = {"Default", "Child", "Navigation", "Tip", "Guide", "Top"};
    return Names;
}

inline std::span<const char* const> NamesOf(UIAnimationType /*type*/)
{
    static constexpr const char* Names[] = {"None",   "FromLeft", "FromRight", "FromTop", "FromBottom", "Popup",
                                            "FadeIn", "FadeOut",  "ToLeft",    "ToRight", "ToTop",      "ToBottom"};
    return Names;
}

}

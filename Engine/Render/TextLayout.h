#pragma once

#include "Engine/Render/Font.h"

#include <string_view>

namespace Engine
{

/// A text broken into lines: at line feeds, at blanks, after hyphens, and inside a word that no line can hold.
struct TextLayout
{
    static constexpr float NoWrap = 1e9F;

    struct Line
    {
        size_t Begin = 0; ///< Into `Glyphs`.
        size_t End = 0;
        float Width = 0;
    };

    std::vector<const Glyph*> Glyphs; ///< One for each character.
    std::vector<Line> Lines;          ///< None for the empty text.
    float FontSize = 0;
    float Width = 0; ///< Of the longest line.
    bool SplitsAWord = false;

    TextLayout() = default;
    TextLayout(std::string_view text, FontStyle style, float fontSize, float wrapWidth);
};

}

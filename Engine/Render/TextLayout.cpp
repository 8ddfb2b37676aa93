/*
 * Turns UTF-8 text into glyphs, then fills each line greedily and falls back to its last possible
 * break once the next character would not fit.
 */
#include "Engine/Render/TextLayout.h"

#include "Engine/Core/Strings.h"

#include <algorithm>
#include <optional>

namespace Engine
{
namespace
{

/// A rectangle that was sized to its text holds it, whatever rounding did in between.
constexpr float Slack = 0.05F;

}

TextLayout::TextLayout(std::string_view text, FontStyle style, float fontSize, float wrapWidth) : FontSize(fontSize)
{
    const std::u32string characters = DecodeUtf8(text);
    if (characters.empty())
        return;
    Glyphs.reserve(characters.size());
    for (const char32_t character : characters)
        Glyphs.push_back(&Fonts::Get().GlyphOf(character, style));

    for (size_t next = 0; next <= characters.size();)
    {
        Line line{next, next};
        std::optional<Line> atLastBreak;
        size_t afterLastBreak = 0;
        for (;; ++line.End)
        {
            const size_t i = line.End;
            next = i + 1;
            if (i == characters.size() || characters[i] == U'\n')
                break;

            const float advance = Glyphs[i]->Advance * fontSize;
            const bool startsWord = i > line.Begin && characters[i] != U' ';
            // Only the first blank of a run is a break, so the blanks at a wrap add nothing to the
            // line's width.
            if (characters[i] == U' ' && i > line.Begin && characters[i - 1] != U' ')
                atLastBreak = line;
            // A hyphen that begins a word, as in "-5", is no break.
            if (startsWord && characters[i - 1] == U'-' && i > line.Begin + 1 && characters[i - 2] != U' ')
                atLastBreak = line;
            // The next line starts past all the blanks: in "ab  cd" the break ends at 2 and the
            // next line begins at 4.
            if (startsWord && atLastBreak && (atLastBreak->End == i || characters[i - 1] == U' '))
                afterLastBreak = i;

            // Needing `i > line.Begin` puts at least one character on each line, however narrow
            // the wrap width, so the loop always moves on.
            if (startsWord && line.Width + advance > wrapWidth + Slack)
            {
                SplitsAWord |= !atLastBreak;
                next = atLastBreak ? afterLastBreak : i;
                line = atLastBreak.value_or(line);
                break;
            }
            line.Width += advance;
        }
        Lines.push_back(line);
        Width = std::max(Width, line.Width);
    }
}

}

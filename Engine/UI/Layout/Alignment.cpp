/*
 * Reads alignments and insets from the text of a layout, expanding names and short forms into full
 * values.
 */
#include "Engine/UI/Layout/Alignment.h"

#include "Engine/Scene/Fields.h"

#include <array>
#include <cctype>

namespace Engine
{

void ParseField(Alignment& field, std::string_view text, SceneObject& node)
{
    // Text that does not begin with a letter is read as two numbers.
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front())))
        return ParseField(field.Point, text, node);

    static constexpr std::array Names{"BottomLeft", "Bottom",  "BottomRight", "Left",    "Center",
                                      "Right",      "TopLeft", "Top",         "TopRight"};
    const size_t index = IndexOfName(Names, text);
    // The names run from the bottom row up, as y does. "Right" is 5, which gives (1, 0.5).
    field.Point = Vec2(index % 3, index / 3) * 0.5F;
}

void ParseField(Insets& field, std::string_view text, SceneObject& node)
{
    std::vector<float> numbers;
    ParseField(numbers, text, node);
    const size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4)
        throw Error(Format("\"{0}\" is not one, two or four numbers", text));
    // The remainder repeats short forms: one number fills all four edges, and two numbers, 8 and
    // 4, become 8, 4, 8, 4.
    field = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

}

/*
 * Maps the ending of a name to a control kind by walking an ordered table of suffixes. Case
 * counts, and a name without a listed ending gives None.
 */
#include "Framework/Runtime/UI/ControlKind.h"

#include <utility>

namespace Framework::Runtime::inline UI
{

ControlKind KindOfName(std::string_view name)
{
    using enum ControlKind;

    // The first match wins, so "RawImg" comes before "Img".
    static constexpr std::pair<std::string_view, ControlKind> Suffixes[] = {
        {"Btn", Button},
        {"RawImg", RawImage},
        {"Img", Image},
        {"Txt", Text},
        {"Grid", Grid},
        {"HScrollRect", HorizontalList},
        {"VScrollRect", VerticalList},
        {"Obj", Object},
        {"Panel", Panel},
        {"RigGraphic", Rig},
        {"TglGroup", ToggleGroup},
        {"Slider", Slider},
    };
    for (const auto& [suffix, kind] : Suffixes)
    {
        // "BagHScrollRect" fails the first five entries and matches the sixth, giving
        // HorizontalList.
        if (name.ends_with(suffix))
            return kind;
    }
    return None;
}

}

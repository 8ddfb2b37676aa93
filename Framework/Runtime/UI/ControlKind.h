#pragma once

#include <string_view>

namespace Framework::Runtime::inline UI
{

/// What an object of a layout is to the binding, going by the end of its name.
enum class ControlKind
{
    None,
    Button,
    RawImage,
    Image,
    Text,
    Grid,
    HorizontalList,
    VerticalList,
    Object,
    Panel,
    Rig,
    ToggleGroup,
    Slider,
};

ControlKind KindOfName(std::string_view name);

/// Whether controls of that kind repeat an item, whose buttons call the view under both their names.
inline bool HasItems(ControlKind kind)
{
    return kind == ControlKind::Grid || kind == ControlKind::HorizontalList || kind == ControlKind::VerticalList;
}

}

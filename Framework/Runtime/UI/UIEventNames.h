#pragma once

#include <string_view>

/// The names of handler calls. "{0}" is a control's name; for a button in an item, the list's name and the button's.
namespace Framework::Runtime::inline UI::UIEventNames
{

inline constexpr std::string_view OnClicked = "OnView{0}Clicked";
inline constexpr std::string_view OnPressed = "OnView{0}Pressed";
inline constexpr std::string_view OnReleased = "OnView{0}Released";
inline constexpr std::string_view OnLongPressed = "OnView{0}LongPressed";
inline constexpr std::string_view OnLongReleased = "OnView{0}LongReleased";
inline constexpr std::string_view OnPointerEntered = "OnView{0}PointerEntered";
inline constexpr std::string_view OnPointerExited = "OnView{0}PointerExited";
inline constexpr std::string_view OnBeginDrag = "OnViewBeginDrag";
inline constexpr std::string_view OnEndDrag = "OnViewEndDrag";
inline constexpr std::string_view OnToggleEnabled = "OnView{0}ToggleEnabled";

}

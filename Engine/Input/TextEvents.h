#pragma once

#include <string_view>

namespace Engine
{

enum class EditKey
{
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    Enter,
    Escape,
    SelectAll,
    Copy,
    Cut,
    Paste
};

/// What the component that has the keyboard derives from; see Input::SetFocus.
class ITextHandler
{
public:
    virtual ~ITextHandler() = default;
    virtual void OnText(std::string_view text) = 0;
    virtual void OnKey(EditKey key) = 0;
    virtual void OnFocusLost() = 0;
};

}

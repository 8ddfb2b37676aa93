#pragma once

#include "Engine/Input/TextEvents.h"

#include <string>

namespace Engine
{

/// One line of text with a caret, counted in characters. Either all of it is selected or nothing.
class TextEditor
{
public:
    int CharacterLimit = 64;

    std::string Value() const;

    /// Puts the caret at the end.
    void SetValue(std::string_view text);

    const std::u32string& Characters() const { return m_characters; }
    size_t Caret() const { return m_caret; }
    void SetCaret(size_t caret);
    bool IsAllSelected() const { return m_allSelected; }

    /// Control characters, and whatever exceeds the limit, are dropped.
    void Insert(std::string_view text);

    /// The keys that move, select and erase; the others do nothing.
    void Press(EditKey key);

private:
    /// Answers whether there was one.
    bool EraseSelection();

    std::u32string m_characters;
    size_t m_caret = 0;
    bool m_allSelected = false;
};

}

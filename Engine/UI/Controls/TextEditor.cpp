/*
 * Edits text as an array of code points, so that caret steps and the limit need no knowledge of
 * UTF-8, which is decoded on the way in and encoded on the way out. Typing and erasing first
 * remove a selection, and the caret stays between 0 and the length.
 */
#include "Engine/UI/Controls/TextEditor.h"

#include "Engine/Core/Strings.h"

namespace Engine
{

std::string TextEditor::Value() const
{
    return EncodeUtf8(m_characters);
}

void TextEditor::SetValue(std::string_view text)
{
    // Selecting everything makes Insert replace the old text.
    m_allSelected = true;
    Insert(text);
}

void TextEditor::SetCaret(size_t caret)
{
    m_caret = std::min(caret, m_characters.size());
    m_allSelected = false;
}

void TextEditor::Insert(std::string_view text)
{
    EraseSelection();
    for (const char32_t character : DecodeUtf8(text))
    {
        const bool isControl = character < 0x20 || (character >= 0x7F && character < 0xA0);
        // Signed sizes let a negative limit simply admit nothing.
        if (!isControl && std::ssize(m_characters) < CharacterLimit)
            m_characters.insert(m_caret++, 1, character);
    }
}

void TextEditor::Press(EditKey key)
{
    switch (key)
    {
    case EditKey::Backspace:
        // A selection uses up the key press, so nothing more is erased.
        if (!EraseSelection() && m_caret > 0)
            m_characters.erase(--m_caret, 1);
        break;
    case EditKey::Delete:
        if (!EraseSelection())
            m_characters.erase(m_caret, 1);
        break;
    case EditKey::Left: return SetCaret(m_allSelected || m_caret == 0 ? 0 : m_caret - 1);
    case EditKey::Right: return SetCaret(m_caret + 1);
    case EditKey::Home: return SetCaret(0);
    case EditKey::End: return SetCaret(m_characters.size());
    case EditKey::SelectAll:
        // SetCaret clears the selection, so the flag has to be set after it.
        SetCaret(m_characters.size());
        m_allSelected = !m_characters.empty();
        break;
    default: break;
    }
}

bool TextEditor::EraseSelection()
{
    if (!m_allSelected)
        return false;
    m_characters.clear();
    SetCaret(0);
    return true;
}

}

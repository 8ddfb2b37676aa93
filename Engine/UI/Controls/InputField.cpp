/*
 * Connects a TextEditor, which holds the text and caret, to the label, placeholder and caret mark
 * on screen. Input changes the editor first, and Show then brings the visuals in line. Typing and
 * keys go through ShowEdit, which also reports changes; SetText calls Show directly and stays
 * silent.
 */
#include "Engine/UI/Controls/InputField.h"

#include "Engine/Core/Clock.h"
#include "Engine/Input/Input.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

constexpr float CaretWidth = 3;
constexpr float SelectionAlpha = 0.3F;

}

DORVO_COMPONENT(InputField);

void InputField::SetText(std::string_view text)
{
    m_editor.SetValue(text);
    Show();
}

void InputField::Describe(Fields& fields)
{
    fields("label", m_label)("placeholder", m_placeholder)("caret", m_caret)("characterLimit", m_editor.CharacterLimit);
}

void InputField::OnPointerClick(const PointerEvent& event)
{
    Input::Get().SetFocus(this);
    m_focused = true;

    const float x = m_label->Node().ScreenToLocal(event.Position).x - m_label->Node().LocalRect().Min.x;
    size_t caret = 0;
    // The caret passes a character once the click lies beyond its middle. With edges at 10 and 20,
    // it compares 30 with 2x, so 14 stays before it and 16 goes after.
    while (caret < m_editor.Characters().size() && OffsetOf(caret) + OffsetOf(caret + 1) < 2 * x)
        ++caret;
    m_editor.SetCaret(caret);
    Show();
}

void InputField::OnText(std::string_view text)
{
    m_editor.Insert(text);
    ShowEdit();
}

void InputField::OnKey(EditKey key)
{
    Input& input = Input::Get();
    // Both keys give up the keyboard and keep the text as typed.
    if (key == EditKey::Enter || key == EditKey::Escape)
        return input.SetFocus(nullptr);
    if (key == EditKey::Paste)
        return OnText(input.ReadClipboard());

    // Copy and cut work only on the whole text. A cut writes the clipboard first and then reaches
    // the editor as a delete.
    const bool copies = m_editor.IsAllSelected() && (key == EditKey::Copy || key == EditKey::Cut);
    if (copies)
        input.WriteClipboard(GetText());
    m_editor.Press(copies && key == EditKey::Cut ? EditKey::Delete : key);
    ShowEdit();
}

void InputField::OnFocusLost()
{
    m_focused = false;
    // Brings the label back to the beginning of its text.
    m_editor.SetCaret(0);
    Show();
    EditEnded(GetText());
}

void InputField::Update()
{
    if (!m_focused || !m_caret)
        return;
    // Lit for the first 0.55 of each second. Show resets the start, so the caret is visible right
    // after an edit.
    const bool isLit = std::fmod(Clock::Get().Time(TimeBase::Real) - m_blinkStart, 1.0) < 0.55;
    m_caret->SetAlpha(m_editor.IsAllSelected() ? SelectionAlpha : static_cast<float>(isLit));
}

float InputField::OffsetOf(size_t index) const
{
    const TextLayout& layout = m_label->Layout();
    float offset = 0;
    // The bound lets SIZE_MAX stand for the width of the whole text.
    for (size_t i = 0; i < std::min(index, layout.Glyphs.size()); ++i)
        offset += layout.Glyphs[i]->Advance * layout.FontSize;
    return offset;
}

void InputField::ShowEdit()
{
    // Must be compared before Show, while the label still holds the old text. Moving the caret
    // alone reports nothing.
    const bool changed = m_label->GetText() != GetText();
    Show();
    if (changed)
        TextChanged(GetText());
}

void InputField::Show()
{
    m_label->SetText(GetText());
    m_blinkStart = Clock::Get().Time(TimeBase::Real);
    if (m_placeholder)
        m_placeholder->SetActive(m_editor.Characters().empty() && !m_focused);

    SceneObject& label = m_label->Node();
    const float caret = m_focused ? OffsetOf(m_editor.Caret()) : 0;
    const float room = label.Size().x - CaretWidth;
    const float longest = std::max(OffsetOf(SIZE_MAX) - room, 0.0F);
    // Keeps the old slide unless the caret would leave the view. With room 100 and text 250 wide,
    // a caret at 180 slides the label by 80; moving it back to 60 lowers the slide to 60. The last
    // bound avoids empty space after the text.
    const float slide = std::min({std::max(-label.AnchoredPosition().x, caret - room), caret, longest});
    label.SetAnchoredPosition({-slide, label.AnchoredPosition().y});

    if (!m_caret)
        return;
    SceneObject& mark = m_caret->Node();
    mark.SetActive(m_focused);
    // With everything selected the mark starts at 0 and so covers the text up to the caret.
    mark.SetOffsets({m_editor.IsAllSelected() ? 0 : caret, mark.OffsetMin().y},
                    {caret + CaretWidth, mark.OffsetMax().y});
}

}

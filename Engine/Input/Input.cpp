/*
 * Queues each report of the host as a closure and runs them in order in the Input phase, where
 * they drive the pointer and the focused text handler. Touched objects and focus are looked up
 * only then, so a report sees the effects of those before it.
 */
#include "Engine/Input/Input.h"

#include "Engine/Core/Log.h"

namespace Engine
{

Input::Input()
    : ReadClipboard([this] { return m_clipboard; }),
      WriteClipboard([this](const std::string& text) { m_clipboard = text; })
{
    RunIn(Phase::Input, [this] { HandleReports(); });
}

void Input::MovePointer(Vec2 position)
{
    m_reports.emplace_back([this, position] { m_pointer.Move(position); });
}

void Input::Press(PointerButton button)
{
    m_reports.emplace_back([this, button] {
        // Decided before the pointer passes the press on, so a handler that takes the focus in
        // OnPointerDown keeps it.
        if (m_focus && FindHandler<ITextHandler>(m_pointer.Touched()).Get() != &m_focus->Node())
            SetFocus(nullptr);
        m_wasPressed |= button == PointerButton::Left;
        m_pointer.Press(button);
    });
}

void Input::Release(PointerButton button)
{
    m_reports.emplace_back([this, button] { m_pointer.Release(button); });
}

void Input::Scroll(Vec2 notches)
{
    m_reports.emplace_back([this, notches] { m_pointer.Scroll(notches); });
}

void Input::Type(std::string text)
{
    m_reports.emplace_back([this, text = std::move(text)] {
        if (ITextHandler* focus = Focus())
            focus->OnText(text);
    });
}

void Input::PressKey(EditKey key)
{
    m_reports.emplace_back([this, key] {
        if (ITextHandler* focus = Focus())
            focus->OnKey(key);
    });
}

void Input::SetFocus(const Ref<Component>& handler)
{
    if (handler == m_focus)
        return;
    ITextHandler* previous = Focus();
    // Changed before the old handler is told, so OnFocusLost already finds the new focus in place.
    m_focus = handler;
    if (previous)
        Guarded([previous] { previous->OnFocusLost(); });
}

void Input::HandleReports()
{
    m_wasPressed = false;
    m_pointer.LetGoOfHidden();
    if (m_focus && !m_focus->IsRunning())
        SetFocus(nullptr);
    // The list is swapped out first: input reported by a handler waits for the next frame instead
    // of growing the list being walked.
    for (const auto& report : std::exchange(m_reports, {}))
        Guarded(report);
}

}

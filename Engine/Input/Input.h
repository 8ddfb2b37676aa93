#pragma once

#include "Engine/Core/Service.h"
#include "Engine/Input/Pointer.h"
#include "Engine/Input/TextEvents.h"

namespace Engine
{

/// The way in for the pointer and the keyboard. What the host reports is handled in order, at the start of the next
/// frame.
class Input : public Service<Input>
{
public:
    Input();

    /// In screen units.
    void MovePointer(Vec2 position);

    /// One button at a time: another is ignored while the first is down.
    void Press(PointerButton button = PointerButton::Left);
    void Release(PointerButton button = PointerButton::Left);
    void Scroll(Vec2 notches);
    void Type(std::string text);
    void PressKey(EditKey key);

    /// Whether the primary button went down in this frame, wherever it was.
    bool WasPressed() const { return m_wasPressed; }

    /// Gives the keyboard to an ITextHandler, or to nobody. It is lost to a press elsewhere, and by being hidden.
    void SetFocus(const Ref<Component>& handler);
    bool WantsText() const { return static_cast<bool>(m_focus); }

    /// A host that has a clipboard replaces these; without one the text stays inside the runtime.
    std::function<std::string()> ReadClipboard;
    std::function<void(const std::string&)> WriteClipboard;

private:
    void HandleReports();
    ITextHandler* Focus() const { return dynamic_cast<ITextHandler*>(m_focus.Get()); }

    std::vector<std::function<void()>> m_reports;
    Pointer m_pointer;
    Ref<Component> m_focus;
    std::string m_clipboard;
    bool m_wasPressed = false;
};

}

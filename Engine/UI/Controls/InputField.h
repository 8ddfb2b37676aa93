#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Input/PointerEvents.h"
#include "Engine/UI/Controls/TextEditor.h"
#include "Engine/UI/Graphics/Text.h"

namespace Engine
{

/// One line to type in; a click gives it the keyboard. Its label is left-aligned, and slides inside its parent to
/// keep the caret in sight. The caret is a child of the label, anchored at its left, and widens to mark a selection.
class InputField : public Component, public IClickHandler, public ITextHandler
{
public:
    /// Called for what the player changes, and not by SetText.
    Callback<std::string> TextChanged;

    /// Called when it loses the keyboard.
    Callback<std::string> EditEnded;

    std::string GetText() const { return m_editor.Value(); }
    void SetText(std::string_view text);

    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnText(std::string_view text) override;
    void OnKey(EditKey key) override;
    void OnFocusLost() override;

protected:
    void OnEnable() override { Show(); }

private:
    void Update() override;

    /// From the label's left edge to the character of that index.
    float OffsetOf(size_t index) const;
    void ShowEdit();
    void Show();

    Ref<Text> m_label;
    Ref<SceneObject> m_placeholder;
    Ref<Graphic> m_caret;

    TextEditor m_editor;
    bool m_focused = false;
    double m_blinkStart = 0;
};

}

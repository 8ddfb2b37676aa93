/*
 * Tracks whether the left button is down and whether the pointer is over the object, and tints the
 * picture accordingly. Each handler stores its flag first and then calls ShowState, which derives
 * the tint from all the flags.
 */
#include "Engine/UI/Controls/Button.h"

#include "Engine/UI/Graphics/Graphic.h"

namespace Engine
{

DORVO_COMPONENT(Button);

void Button::SetInteractable(bool interactable)
{
    m_interactable = interactable;
    ShowState();
}

void Button::Describe(Fields& fields)
{
    fields("interactable", m_interactable);
}

void Button::OnPointerDown(const PointerEvent& event)
{
    m_isDown = event.Button == PointerButton::Left;
    ShowState();
}

void Button::OnPointerUp(const PointerEvent& /*event*/)
{
    m_isDown = false;
    ShowState();
}

void Button::OnPointerClick(const PointerEvent& event)
{
    if (m_interactable && event.Button == PointerButton::Left)
        Clicked();
}

void Button::OnPointerEnter(const PointerEvent& /*event*/)
{
    m_isUnderPointer = true;
    ShowState();
}

void Button::OnPointerExit(const PointerEvent& /*event*/)
{
    m_isUnderPointer = false;
    ShowState();
}

void Button::ShowState() const
{
    constexpr Color Pressed{0.82F, 0.8F, 0.86F};
    // Dragging off the button restores the plain tint, and coming back while still holding darkens
    // it again.
    if (auto* picture = Node().FindComponent<Graphic>())
        picture->SetTint(m_interactable && m_isDown && m_isUnderPointer ? Pressed : Color());
}

}

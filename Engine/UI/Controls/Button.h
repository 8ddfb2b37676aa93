#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Input/PointerEvents.h"

namespace Engine
{

/// Darkens its object's picture while it is pressed, and reports clicks of the left button. One that is not
/// interactable still gets the downs and ups, and keeps its click from the objects above it.
class Button : public Component, public IPressHandler, public IClickHandler, public IHoverHandler
{
public:
    Action Clicked;

    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable);

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void ShowState() const;

    bool m_interactable = true;
    bool m_isDown = false;
    bool m_isUnderPointer = false;
};

}

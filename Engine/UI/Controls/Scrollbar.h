#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Input/PointerEvents.h"
#include "Engine/UI/Layout/Alignment.h"

#include <span>

namespace Engine
{

enum class ScrollbarVisibility
{
    Permanent,
    AutoHide,
    AutoHideAndExpandViewport ///< The viewport also gives way to the bar while it is shown.
};

std::span<const char* const> NamesOf(ScrollbarVisibility);

/// A handle that slides inside its parent. Its value is 0 at the left or the bottom, and 1 at the other end.
class Scrollbar : public Component, public IPressHandler, public IDragHandler
{
public:
    /// Called when a touch changes the value, and not by SetValue.
    Callback<float> ValueChanged;

    float Value() const { return m_value; }
    void SetValue(float value);

    /// The handle's share of the track.
    float Size() const { return m_size; }
    void SetSize(float size);

    /// Shows or hides it for a content that does or does not overflow. A `viewport` that gives way is stretched over
    /// its parent, and ends `spacing` before the bar.
    void ShowFor(bool overflows, ScrollbarVisibility visibility, SceneObject& viewport, float spacing);

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override {}
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override { Show(); }

private:
    Axis Along() const { return m_vertical ? AxisY : AxisX; }
    float HandleStart() const { return m_value * (1 - m_size); }

    /// Where the pointer is, as a share of the track.
    float ShareAt(const PointerEvent& event) const;
    void Show() const;

    Ref<SceneObject> m_handle;
    bool m_vertical = true;
    float m_value = 0;
    float m_size = 0.2F;
    float m_grip = 0;
};

}

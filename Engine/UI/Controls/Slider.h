#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Input/PointerEvents.h"

namespace Engine
{

/// A value between two ends, shown from left to right: a bar, or with a touch target something to drag. It moves the
/// anchors of its fill and its handle inside their parents.
class Slider : public Component, public IPressHandler, public IDragHandler
{
public:
    bool Interactable = true;

    /// Called when the value really changes, by a touch or by SetValue.
    Callback<float> ValueChanged;

    float Value() const { return m_value; }

    /// Clamped to the range; NaN is its lower end.
    void SetValue(float value);
    float MinValue() const { return m_min; }
    float MaxValue() const { return m_max; }
    void SetRange(float min, float max);

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnPointerUp(const PointerEvent& /*event*/) override {}
    bool WantsDrag(Vec2 /*direction*/) const override { return Interactable; }
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override { SetValue(m_value); }

private:
    void Show() const;

    Ref<SceneObject> m_fill;
    Ref<SceneObject> m_handle;
    float m_min = 0;
    float m_max = 1;
    float m_value = 0;
};

}

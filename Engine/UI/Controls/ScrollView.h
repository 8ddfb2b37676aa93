#pragma once

#include "Engine/UI/Controls/ScrollMotion.h"
#include "Engine/UI/Controls/Scrollbar.h"

namespace Engine
{

/// Moves one content along one axis behind a viewport, by drag, wheel and scrollbar. It coasts, springs back at the
/// ends, and runs on real time.
class ScrollView : public Component, public IDragHandler, public IScrollHandler
{
public:
    SceneObject& Content() const { return *m_content; }
    SceneObject& Viewport() const { return m_viewport ? *m_viewport : Node(); }

    /// 0 shows the content's left or bottom end, and 1 the other. Setting it stops the movement.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    void StopMovement() { m_velocity = {0, 0}; }

    void Describe(Fields& fields) override;
    bool WantsDrag(Vec2 direction) const override;
    void OnInitialPress(const PointerEvent& /*event*/) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& /*event*/) override { m_dragging = false; }
    void OnScroll(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LateUpdate() override;

    Axis Along() const { return m_vertical ? AxisY : AxisX; }
    Rect ContentBounds() const;
    float ViewLength() const { return Viewport().Size()[Along()]; }
    float HiddenLength() const { return ContentBounds().Size()[Along()] - ViewLength(); }
    float Overshoot() const;
    void MoveBy(float distance);
    void Coast(float deltaTime);
    void ShowScrollbar();

    Ref<SceneObject> m_content;
    Ref<SceneObject> m_viewport;
    Ref<Scrollbar> m_scrollbar;
    ScrollbarVisibility m_scrollbarVisibility = ScrollbarVisibility::AutoHide;
    MovementType m_movement = MovementType::Elastic;
    bool m_vertical = true;

    bool m_dragging = false;
    Vec2 m_grip{0, 0};
    Vec2 m_velocity{0, 0};
    Vec2 m_lastPosition{0, 0};
};

}

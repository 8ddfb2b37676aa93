/*
 * Moves the content by changing its anchored position along one axis, with drag, wheel, scrollbar
 * and coasting all going through MoveBy. Overshoot measures the way back to the bounds, and each
 * kind of input decides how much of it to apply. Once a frame, LateUpdate either measures the
 * drag's speed or lets the content coast on it, and then shows the result on the scrollbar. The
 * scrollbar reports touches back through SetNormalizedPosition; showing a value does not call
 * back, so the two do not chase each other.
 */
#include "Engine/UI/Controls/ScrollView.h"

#include "Engine/Core/Clock.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/Layout/LayoutSystem.h"

#include <cmath>

namespace Engine
{
namespace
{

constexpr float SpringTime = 0.1F;
constexpr float DecelerationRate = 0.135F;
constexpr float UnitsPerNotch = 80;

}

DORVO_COMPONENT(ScrollView);

float ScrollView::NormalizedPosition() const
{
    const Vec2 passed = Viewport().LocalRect().Min - ContentBounds().Min;
    return static_cast<float>(Ratio(passed[Along()], HiddenLength()));
}

void ScrollView::SetNormalizedPosition(float position)
{
    // Layout comes first because the distance below is measured from the content's bounds.
    RebuildLayout(Content());
    StopMovement();
    // With content of 300 in a view of 100, 200 is hidden. If 50 of it has passed, position 1
    // gives a move of 50 - 200 = -150.
    MoveBy((Viewport().LocalRect().Min - ContentBounds().Min)[Along()] - position * HiddenLength());
}

void ScrollView::Describe(Fields& fields)
{
    fields("content", m_content)("viewport", m_viewport)("vertical", m_vertical)("movement", m_movement);
    fields("scrollbar", m_scrollbar)("scrollbarVisibility", m_scrollbarVisibility);
}

bool ScrollView::WantsDrag(Vec2 direction) const
{
    // A perfectly diagonal drag counts as horizontal.
    return (std::abs(direction.y) > std::abs(direction.x)) == m_vertical;
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    m_dragging = event.Button == PointerButton::Left;
    // The distance from content to pointer at the start; OnDrag keeps it constant, so the content
    // does not jump to the pointer.
    m_grip = Viewport().ScreenToLocal(event.Position) - Content().AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    if (!m_dragging)
        return;
    // This first puts the content exactly under the pointer, which undoes the rubber effect of the
    // step before, so that the effect does not build up.
    MoveBy((Viewport().ScreenToLocal(event.Position) - m_grip - Content().AnchoredPosition())[Along()]);
    const float overshoot = Overshoot();
    // Goes back to the edge, then out again by the softened part. In a view of 100, a drag 100 too
    // far shows about 35.5; a clamped view stops at the edge.
    MoveBy(overshoot - (m_movement == MovementType::Elastic ? RubberDelta(overshoot, ViewLength()) : 0));
}

void ScrollView::OnScroll(const PointerEvent& event)
{
    StopMovement();
    MoveBy((m_vertical ? -event.Delta.y : event.Delta.y - event.Delta.x) * UnitsPerNotch);
    // The wheel stops hard at the ends, even in an elastic view.
    MoveBy(Overshoot());
}

void ScrollView::OnEnable()
{
    if (m_scrollbar)
        m_scrollbar->ValueChanged = {this, &ScrollView::SetNormalizedPosition};
}

void ScrollView::OnDisable()
{
    m_dragging = false;
    StopMovement();
}

void ScrollView::LateUpdate()
{
    if (!m_content)
        return;
    const auto deltaTime = static_cast<float>(Clock::Get().DeltaTime(TimeBase::Real));
    if (m_dragging)
        m_velocity = TrackVelocity(m_velocity, Content().AnchoredPosition() - m_lastPosition, deltaTime);
    else
        Coast(deltaTime);
    // Taken after all movement of this frame, so the next drag step is measured from where the
    // content really was.
    m_lastPosition = Content().AnchoredPosition();
    if (m_scrollbar)
        ShowScrollbar();
}

Rect ScrollView::ContentBounds() const
{
    // Short content counts as being as long as the view, so its hidden length is 0 and it has one
    // resting place.
    return PadToView(Content().BoundsIn(Viewport()), Content().Pivot(), Viewport().LocalRect());
}

float ScrollView::Overshoot() const
{
    const bool isFree = m_movement == MovementType::Unrestricted;
    return isFree ? 0 : KeepInsideOffset(ContentBounds(), Viewport().LocalRect(), Along());
}

void ScrollView::MoveBy(float distance)
{
    Vec2 position = Content().AnchoredPosition();
    position[Along()] += distance;
    Content().SetAnchoredPosition(position);
}

void ScrollView::Coast(float deltaTime)
{
    // A reference, so the changed speed carries over to the next frame.
    float& velocity = m_velocity[Along()];
    if (const float overshoot = Overshoot(); overshoot != 0 && m_movement == MovementType::Elastic)
        return MoveBy(SmoothDamp(0, overshoot, velocity, SpringTime, deltaTime));

    // After one second a speed of 1000 is down to 135.
    velocity = Decelerate(velocity, DecelerationRate, deltaTime);
    MoveBy(velocity * deltaTime);
    if (m_movement == MovementType::Clamped)
        MoveBy(Overshoot());
}

void ScrollView::ShowScrollbar()
{
    m_scrollbar->ShowFor(HiddenLength() > 0.5F, m_scrollbarVisibility, Viewport(), 0);
    // The handle shrinks while the content is pulled past an end: a view of 100 on content of 300
    // gives a third, and an overshoot of 40 leaves 60 / 300 = 0.2.
    m_scrollbar->SetSize(
        static_cast<float>(Ratio(ViewLength() - std::abs(Overshoot()), ViewLength() + HiddenLength())));
    m_scrollbar->SetValue(NormalizedPosition());
}

}

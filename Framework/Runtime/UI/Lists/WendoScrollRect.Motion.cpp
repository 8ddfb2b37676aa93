/*
 * Moves the list's content along its axis by drag, wheel, scroll to a cell, inertia or snapping.
 * These change the position through SetContentAnchoredPosition, or through Shift and UpdateBounds,
 * so that lines are recycled and measured again; CalculateOffset then tells how far the content
 * stands off an end. LateUpdate drives the free movement, tracks the velocity of a drag and raises
 * the change events. Recycling can itself shift the content, so Position() must be read again
 * after it.
 */
#include "Framework/Runtime/UI/Lists/WendoScrollRect.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Engine/UI/Layout/GridLayoutGroup.h"

#include <algorithm>

namespace Framework::Runtime::inline UI
{
namespace
{

constexpr float UnitsPerNotch = 80;

/// Scrolling to a cell counts frames of this length, however long they really are.
constexpr float NominalFrame = 0.018F;

/// Less than this is rounding, not a gap.
constexpr float Negligible = 0.01F;

}

void WendoScrollRect::PlaceContent(float position) const
{
    Vec2 anchored = content().AnchoredPosition();
    anchored[m_axis] = GetVector(position)[m_axis];
    content().SetAnchoredPosition(anchored);
}

// Moves the content without this counting as movement, since the drag's start and the previous
// position move along. From a position of 100 and a previous one of 90, a shift of -50 gives 50
// and 40, so the velocity still sees a step of 10.
void WendoScrollRect::Shift(float distance)
{
    PlaceContent(Position() + distance);
    m_PrevPosition += distance;
    m_ContentStartPosition += distance;
}

void WendoScrollRect::SetContentAnchoredPosition(float position)
{
    if (position == Position())
        return;
    PlaceContent(position);
    UpdateBounds(true);
}

void WendoScrollRect::UpdateBounds(bool updateItems)
{
    // The first measuring after enabling or a refill needs a fresh layout, or the bounds would be
    // those of the old cells.
    if (!std::exchange(m_HasRebuiltLayout, true))
        RebuildLayout(content());
    const Rect view = viewRect().LocalRect();
    m_ViewBounds = SpanOf(view);
    if (updateItems && UpdateItems(m_ViewBounds, SpanOf(content().BoundsIn(viewRect()))))
    {
        StopAllAnimation(true); // It would slide the cells to the places that they had.
        RebuildLayout(content());
    }
    // Measured again, because UpdateItems may have changed and shifted the content.
    m_ContentBounds = SpanOf(PadToView(content().BoundsIn(viewRect()), content().Pivot(), view));
}

// Gives the move that closes the gap left after moving by `delta`. With a viewport from 0 to -500,
// content that starts at -30 gives 30, and content that ends at -460 gives -40. The start is
// tested first, so it wins if both ends have a gap.
float WendoScrollRect::CalculateOffset(float delta) const
{
    if (m_MovementType == MovementType::Unrestricted)
        return 0;
    const float beforeStart = m_ViewBounds.Start - (m_ContentBounds.Start + delta);
    const float afterEnd = m_ViewBounds.End - (m_ContentBounds.End + delta);
    return beforeStart > Negligible ? beforeStart : afterEnd < -Negligible ? afterEnd : 0;
}

// The flag makes the next LateUpdate return early, so that it neither coasts nor snaps.
void WendoScrollRect::StopMovement()
{
    m_stopMovementFlag = true;
    m_Velocity = 0;
}

bool WendoScrollRect::WantsDrag(Vec2 direction) const
{
    return m_isDrag && (std::abs(direction.y) > std::abs(direction.x)) == (m_axis == AxisY);
}

bool WendoScrollRect::TakesDrag(const PointerEvent& event) const
{
    return m_isDrag && event.Button == PointerButton::Left && IsRunning();
}

void WendoScrollRect::OnInitialPress(const PointerEvent& event)
{
    if (event.Button == PointerButton::Left)
        m_Velocity = 0;
}

void WendoScrollRect::OnBeginDrag(const PointerEvent& event)
{
    if (!TakesDrag(event))
        return;
    StopAllAnimation(true);
    UpdateBounds();
    m_PointerStartLocalCursor = GetDimension(viewRect().ScreenToLocal(event.Position));
    m_ContentStartPosition = Position();
    m_Dragging = true;
    m_beginDragCbk();
}

void WendoScrollRect::OnDrag(const PointerEvent& event)
{
    if (!TakesDrag(event) || !m_Dragging)
        return;
    // Measured from where the drag began, not from the last event. Shift keeps
    // m_ContentStartPosition right when lines are recycled meanwhile.
    const float pulled = GetDimension(viewRect().ScreenToLocal(event.Position)) - m_PointerStartLocalCursor;

    // Lines are built first, so that only the list's true ends resist.
    SetContentAnchoredPosition(m_ContentStartPosition + pulled);
    UpdateBounds();
    const float offset = CalculateOffset();
    // Adding the whole offset would put the content back at its end. An elastic list keeps part of
    // the stretch: with an offset of 30 and a rubber part of 10, it goes back by only 20.
    const bool stretches = m_MovementType == MovementType::Elastic;
    SetContentAnchoredPosition(Position() + offset -
                               (stretches ? RubberDelta(offset, m_ViewBounds.Length()) * rubberScale : 0));
    m_draggingCbk();
}

void WendoScrollRect::OnEndDrag(const PointerEvent& event)
{
    if (event.Button != PointerButton::Left || !std::exchange(m_Dragging, false))
        return;
    // Lets Snap report its next arrival again.
    m_adsorbToTarget = false;
    m_endDragCbk();
}

void WendoScrollRect::OnScroll(const PointerEvent& event)
{
    if (!m_isDrag) // A list that the game moves must not be moved by the wheel either.
        return;
    StopAllAnimation(true);
    UpdateBounds();
    const float notches = std::abs(event.Delta.x) > std::abs(event.Delta.y) ? event.Delta.x : -event.Delta.y;
    SetContentAnchoredPosition(Position() + notches * UnitsPerNotch * m_ScrollSensitivity);
    if (m_MovementType == MovementType::Clamped)
        SetContentAnchoredPosition(Position() + CalculateOffset());
}

void WendoScrollRect::SrollToCell(int index, float speed)
{
    if (IsFinite() && (index < 0 || index >= m_totalCount))
        return Log::Warning(Format("invalid index {0}", index));
    if (speed <= 0)
        return Log::Warning(Format("invalid speed {0}", speed));

    StopAllRoutines();
    // The routine goes on while it answers true. It waits out the frame it was started in and any
    // drag, then moves a fixed step at a time: a speed of 1000 gives 18 units. The closing calls
    // keep the scroll from being taken for velocity.
    StartRoutine([this, index, speed, startFrame = Clock::Get().FrameCount()] {
        if (m_Dragging || Clock::Get().FrameCount() == startFrame || StepTowardCell(index, speed * NominalFrame))
            return true;
        StopMovement();
        UpdatePrevData();
        return false;
    });
}

// Answers whether there is further to go.
bool WendoScrollRect::StepTowardCell(int index, float step)
{
    // Tested at each step, since the count may shrink while the scroll runs.
    if (IsFinite() && index >= m_totalCount)
        return false;
    UpdateBounds();
    // A cell that is not built has no place to measure, so infinity gives just the direction, and
    // the clamp turns it into a full step.
    float distance = index < itemTypeStart ? -INFINITY : INFINITY;
    if (const Ref<SceneObject> cell = CellOf(index))
    {
        const Span bounds = SpanOf(cell->BoundsIn(viewRect()));
        distance = reverseDirection ? m_ViewBounds.End - bounds.End : m_ViewBounds.Start - bounds.Start;
    }

    // With 50 to go and a step of 18 it moves 18, 18 and 14; the last move equals the distance,
    // which ends the scroll.
    const float move = std::clamp(distance, -step, step);
    Shift(move);
    UpdateBounds(true);

    // With its lines built, content that no longer covers the viewport has reached its end.
    const float overshoot = CalculateOffset();
    Shift(overshoot);
    return overshoot == 0 && move != distance && LiveCells() > 0;
}

void WendoScrollRect::LateUpdate()
{
    if (!m_Content || std::exchange(m_stopMovementFlag, false))
        return;
    UpdateBounds();
    const auto deltaTime = static_cast<float>(Clock::Get().DeltaTime(TimeBase::Real));
    if (m_Dragging && m_Inertia)
        m_Velocity = GetDimension(TrackVelocity(velocity(), GetVector(Position() - m_PrevPosition), deltaTime));
    else if (!m_Dragging)
        m_adsorb ? Snap(deltaTime) : Coast(deltaTime);

    if (m_ViewBounds == m_PrevViewBounds && m_ContentBounds == m_PrevContentBounds && Position() == m_PrevPosition)
        return;
    UpdateFinger();
    UpdateScrollbars(CalculateOffset());
    Vec2 normalized(0.5F);
    normalized[m_axis] = normalizedPosition();
    onValueChanged(normalized);
    UpdatePrevData();
}

void WendoScrollRect::Coast(float deltaTime)
{
    if (CalculateOffset() != 0)
        UpdateBounds(true); // A gap may only be lines that are not built yet.
    if (const float offset = CalculateOffset(); offset != 0 && m_MovementType == MovementType::Elastic)
        return SetContentAnchoredPosition(Position() + SmoothDamp(0, offset, m_Velocity, m_Elasticity, deltaTime));

    m_Velocity = m_Inertia ? Decelerate(m_Velocity, m_DecelerationRate, deltaTime) : 0;
    SetContentAnchoredPosition(Position() + m_Velocity * deltaTime);
    if (m_MovementType == MovementType::Clamped)
        SetContentAnchoredPosition(Position() + CalculateOffset());
}

// Settles on the nearest row, where row 0 is the first built line. With m_adsorbTargetPos at 0, a
// padding of 10, cells of 100 and a spacing of 5, rows 1 and 2 lie at 110 and 215, so a position
// of 180 goes to row 2. The content must have a GridLayoutGroup.
void WendoScrollRect::Snap(float deltaTime)
{
    const GridLayoutGroup& grid = *Checked(GridLayout());
    const auto positionOf = [&](int row) {
        const float spacing = grid.Spacing().y * static_cast<float>(std::max(row - 1, 0));
        return row == 0
                   ? 0
                   : m_adsorbTargetPos + grid.Padding().Top + grid.CellSize().y * static_cast<float>(row) + spacing;
    };
    const auto distanceTo = [&](int row) { return std::abs(positionOf(row) - Position()); };
    int row = 0;
    for (const int step : {1, -1})
    {
        while (m_totalCount != 0 && distanceTo(row + step) < distanceTo(row))
            row += step;
    }

    // The offset pulls the target back if the row would leave a gap at an end.
    const float target = positionOf(row) + CalculateOffset(positionOf(row) - Position());
    const bool arrived = std::abs(target - Position()) <= 1;
    if (arrived)
        m_Velocity = 0;

    // Read first: recycling renumbers the rows.
    const int line = itemTypeStart + row;
    SetContentAnchoredPosition(m_Velocity == 0 ? target
                                               : SmoothDamp(Position(), target, m_Velocity, m_Elasticity, deltaTime));
    // Reported once, until the end of a drag clears the flag.
    if (arrived && !std::exchange(m_adsorbToTarget, true))
        m_adsorbCallBack(line);
}

void WendoScrollRect::UpdatePrevData()
{
    m_PrevPosition = Position();
    m_PrevViewBounds = m_ViewBounds;
    m_PrevContentBounds = m_ContentBounds;
}

}

/*
 * Estimates scroll progress from the lines that are built. LinePitch gives an average line,
 * HiddenLength the distance that can be scrolled and ScrolledLength the part already passed; their
 * ratio is the normalized position, which the scrollbar shows and can set. The lengths read stored
 * bounds, so UpdateBounds must come before them.
 */
#include "Framework/Runtime/UI/Lists/WendoScrollRect.h"
#include "Engine/Core/Numbers.h"
#include "Engine/UI/Layout/LayoutGroup.h"

#include <algorithm>

// Where the viewport stands in the whole list, as if every line were as long as those on show.
namespace Framework::Runtime::inline UI
{

float WendoScrollRect::LinePitch() const
{
    const auto* group = content().FindComponent<LayoutGroup>();
    const float padding = group ? group->Padding().Total()[m_axis] : 0;
    // Rounds up: 10 cells at 3 per line make 4 lines. One spacing is added because 4 lines have 3
    // gaps: (430 - 20 + 10) / 4 = 105.
    const int lines = (content().ChildCount() + contentConstraintCount() - 1) / contentConstraintCount();
    return std::max<float>(Ratio(content().Size()[m_axis] - padding + contentSpacing(), lines), 1);
}

float WendoScrollRect::HiddenLength() const
{
    const auto linesUpTo = [perLine = contentConstraintCount()](int count) { return (count + perLine - 1) / perLine; };
    // With 20 entries, 2 per line and 8 built, 6 lines are unbuilt. At a pitch of 100, content of
    // 400 and a viewport of 300, the result is 600 + 400 - 300 = 700.
    const int unbuilt = linesUpTo(std::max(m_totalCount, 0)) - linesUpTo(itemTypeEnd - itemTypeStart);
    return static_cast<float>(std::max(unbuilt, 0)) * LinePitch() + m_ContentBounds.Length() - m_ViewBounds.Length();
}

float WendoScrollRect::ScrolledLength() const
{
    return static_cast<float>(StartLine()) * LinePitch() + m_ContentBounds.Start - m_ViewBounds.Start;
}

float WendoScrollRect::normalizedPosition()
{
    if (m_totalCount <= 0 || itemTypeEnd <= itemTypeStart)
        return 0.5F;
    UpdateBounds();
    const auto progress = static_cast<float>(Ratio(ScrolledLength(), HiddenLength()));
    // A vertical list runs from 1 at its start to 0 at its end.
    return m_axis == AxisY ? 1 - progress : progress;
}

void WendoScrollRect::SetNormalizedPosition(float position)
{
    if (m_totalCount <= 0 || itemTypeEnd <= itemTypeStart)
        return;
    UpdateBounds();
    m_Velocity = 0;
    const float progress = m_axis == AxisY ? 1 - position : position;
    SetContentAnchoredPosition(Position() + progress * HiddenLength() - ScrolledLength());
}

void WendoScrollRect::UpdateScrollbars(float offset)
{
    if (!m_scrollbar)
        return;
    const float viewLength = m_ViewBounds.Length();
    m_scrollbar->ShowFor(HiddenLength() > 0.5F, m_scrollbarVisibility, viewRect(), m_scrollbarSpacing);
    m_scrollbar->SetSize(static_cast<float>(Ratio(viewLength - std::abs(offset), viewLength + HiddenLength())));
    m_scrollbar->SetValue(normalizedPosition());
}

}

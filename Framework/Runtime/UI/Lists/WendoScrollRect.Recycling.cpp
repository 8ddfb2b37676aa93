/*
 * Keeps cells only for the lines near the viewport. UpdateItems drops lines that lie too far out
 * and adds those that are needed. Dropped cells are at first just counted as deleted at the front
 * or back of the content, where GetFromTempPool takes them for new lines, and ClearTempPool gives
 * the rest back. The entries on show run from itemTypeStart up to, but not including, itemTypeEnd.
 * Coordinates fall from start to end, so a line further on has smaller values.
 */
#include "Framework/Runtime/UI/Lists/WendoScrollRect.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Numbers.h"

#include <algorithm>

namespace Framework::Runtime::inline UI
{

void WendoScrollRect::ReturnToTempPool(bool fromStart, int count)
{
    (fromStart ? deletedItemTypeStart : deletedItemTypeEnd) += count;
}

void WendoScrollRect::ClearTempPool()
{
    // This relies on each return taking the cell out of the content, or Child(0) would be the same
    // one again.
    for (; deletedItemTypeStart > 0; --deletedItemTypeStart)
        m_prefabSource.ReturnObject(content().Child(0));
    for (; deletedItemTypeEnd > 0; --deletedItemTypeEnd)
        m_prefabSource.ReturnObject(*content().Children().back());
}

// The caller gives the cell its place among its siblings.
Ref<SceneObject> WendoScrollRect::GetFromTempPool(int itemIdx, bool playAnim)
{
    Ref<SceneObject> cell;
    if (deletedItemTypeStart > 0)
    {
        --deletedItemTypeStart;
        cell = content().Child(0);
    }
    else if (deletedItemTypeEnd > 0)
    {
        --deletedItemTypeEnd;
        cell = content().Children().back();
    }
    else if (cell = m_prefabSource.GetObject(content()); !cell)
        return nullptr;

    cell->SetActive(true);
    if (playAnim)
        m_animation.Prepare(*cell);
    FillCell(*cell, itemIdx);
    return cell;
}

// A set callback goes before the data source.
void WendoScrollRect::FillCell(SceneObject& cell, int index) const
{
    // A cell that cannot be filled must not leave the list's counts half changed.
    Guarded(
        [&] { m_provideDataCallBack ? m_provideDataCallBack(cell, index) : m_dataSource->ProvideData(cell, index); });
    BindClickCallBack(cell, index);
}

float WendoScrollRect::NewItemAtStart(bool playAnim)
{
    const int perLine = contentConstraintCount();
    // A finite list adds only whole lines at its start, so with less than a line before it there
    // is nothing to add.
    if (IsFinite() && itemTypeStart < perLine)
        return 0;
    float size = 0;
    for (int i = 0; i < perLine; ++i)
    {
        const Ref<SceneObject> cell = GetFromTempPool(itemTypeStart - 1, playAnim);
        if (!cell)
            break;
        --itemTypeStart;
        // The place right behind the cells counted as deleted. From a start of 6 with 3 per line,
        // the cells come as 5, 4 and 3, each in front of the one before.
        cell->SetSiblingIndex(deletedItemTypeStart);
        size = std::max(size, GetSize(*cell));
    }
    // UpdateItems drops a line only when it reaches further out than this, and the value only
    // grows here.
    threshold = std::max(threshold, size * m_thresholdFactor);
    // A line added in front pushes the others on by its size; the shift keeps them where they were
    // on screen.
    if (!reverseDirection)
        Shift(size);
    return size;
}

float WendoScrollRect::NewItemAtEnd(bool playAnim)
{
    const int perLine = contentConstraintCount();
    float size = 0;
    // Completes a partial last line first: with 3 per line, 7 live cells need 2 more, while 6 need
    // a new line of 3.
    for (int left = perLine - LiveCells() % perLine; left > 0 && (!IsFinite() || itemTypeEnd < m_totalCount); --left)
    {
        const Ref<SceneObject> cell = GetFromTempPool(itemTypeEnd, playAnim);
        if (!cell)
            break;
        ++itemTypeEnd;
        cell->SetSiblingIndex(content().ChildCount() - deletedItemTypeEnd - 1);
        size = std::max(size, GetSize(*cell));
    }
    threshold = std::max(threshold, size * m_thresholdFactor);
    if (reverseDirection)
        Shift(-size);
    return size;
}

float WendoScrollRect::DeleteItemAtStart()
{
    // Near its end a moving list keeps its lines, which it needs again as it springs back.
    const int perLine = contentConstraintCount();
    if ((m_Dragging || m_Velocity != 0) && IsFinite() && itemTypeEnd >= m_totalCount - perLine)
        return 0;
    float size = 0;
    for (int i = 0; i < perLine && LiveCells() > 0; ++i, ++itemTypeStart)
        size = std::max(size, GetSize(content().Child(deletedItemTypeStart++)));
    if (!reverseDirection)
        Shift(-size);
    return size;
}

float WendoScrollRect::DeleteItemAtEnd()
{
    const int perLine = contentConstraintCount();
    if ((m_Dragging || m_Velocity != 0) && IsFinite() && itemTypeStart < perLine)
        return 0;
    float size = 0;
    while (LiveCells() > 0)
    {
        size = std::max(size, GetSize(content().Child(content().ChildCount() - ++deletedItemTypeEnd)));
        // Stops at the first cell of a line: with 3 per line, an end of 8 goes back to 6 and drops
        // just the two cells of the partial line.
        if (--itemTypeEnd % perLine == 0)
            break;
    }
    if (reverseDirection)
        Shift(size);
    return size;
}

// After a leap, drops all cells and goes on from the line nearest to the viewport instead of building those between.
bool WendoScrollRect::SkipLines(Span view, Span& cells)
{
    const bool passed = cells.End > view.Start;
    if (LiveCells() == 0 || (!passed && cells.Start >= view.End))
        return false;

    const int perLine = contentConstraintCount();
    const int shown = (LiveCells() + perLine - 1) / perLine;
    const float pitch = LinePitch();
    // With a viewport from 0 to -300 and four lines of 100 from 1000 to 600, this gives 4 + 6 = 10
    // lines, and the new edge is 1000 - 10 * 100 = 0.
    int lines = passed ? shown + ToInt((cells.End - view.Start) / pitch) : -ToInt((view.End - cells.Start) / pitch);
    // Keeps the first line within the list, however far the leap went.
    if (IsFinite())
        lines = std::clamp(lines, -StartLine(), std::max((m_totalCount - 1) / perLine - StartLine(), 0));
    if (lines == 0)
        return false;

    ReturnToTempPool(true, LiveCells());
    itemTypeEnd = itemTypeStart += lines * perLine;
    const float edge = cells.Start - static_cast<float>(lines) * pitch;
    Shift(edge - (reverseDirection ? cells.End : cells.Start));
    cells = {edge, edge};
    return true;
}

bool WendoScrollRect::UpdateItems(Span view, Span cells)
{
    const std::pair before(itemTypeStart, itemTypeEnd);
    // Dropping comes before adding, so that dropped cells can be used again. The layout is rebuilt
    // only after this method, so the loops keep `cells` up to date by adding and subtracting
    // sizes.
    SkipLines(view, cells);

    // Each loop changes one line at a time, for as long as there is more to do and a line to do it with.
    for (float size = 1; size > 0 && view.End - cells.End > threshold; cells.End += size)
        size = DeleteItemAtEnd();
    for (float size = 1; size > 0 && cells.Start - view.Start > threshold; cells.Start -= size)
        size = DeleteItemAtStart();
    for (float size = 1; size > 0 && cells.End > view.End; cells.End -= size)
        size = NewItemAtEnd(false);
    for (float size = 1; size > 0 && cells.Start < view.Start; cells.Start += size)
        size = NewItemAtStart(false);

    // Pulled far past an end, the list still needs a viewport's worth of lines to spring back with.
    for (float size = 1; size > 0 && cells.Length() < view.Length(); cells.Start += size)
        size = NewItemAtStart(false);
    // Serves a list at its very start, where the loop before finds no line to add.
    for (float size = 1; size > 0 && cells.Length() < view.Length(); cells.End -= size)
        size = NewItemAtEnd(false);

    ClearTempPool();
    // Tells UpdateBounds whether the layout must be rebuilt.
    return before != std::pair(itemTypeStart, itemTypeEnd);
}

}

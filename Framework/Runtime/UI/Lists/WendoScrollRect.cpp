/*
 * Sets the list up, measures its cells, and fills it anew or in place. RefillCells and
 * RefillCellsFromEnd choose the first entry, Refill builds lines until the viewport is covered,
 * and EndRefill returns spare cells and sets the position; RefreshCells instead fills the present
 * cells again. They share the index range and the deleted counts with recycling, so a refill must
 * end with ClearTempPool. It also leaves the layout marked as stale for the next UpdateBounds.
 */
#include "Framework/Runtime/UI/Lists/WendoScrollRect.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/Layout/GridLayoutGroup.h"
#include "Engine/UI/Layout/LinearLayoutGroup.h"

namespace Framework::Runtime::inline UI
{

DORVO_COMPONENT(WendoVerticalScrollRect);
DORVO_COMPONENT(WendoHorizontalScrollRect);

void WendoScrollRect::Describe(Fields& fields)
{
    fields("content", m_Content)("viewport", m_Viewport)("reverse", reverseDirection)("totalCount", m_totalCount);
    fields("prefab", m_prefabSource.m_gameObject)("assetName", m_prefabSource.m_assetName);
    fields("isDrag", m_isDrag)("movement", m_MovementType)("elasticity", m_Elasticity)("rubberScale", rubberScale);
    fields("inertia", m_Inertia)("decelerationRate", m_DecelerationRate)("scrollSensitivity", m_ScrollSensitivity);
    fields("adsorb", m_adsorb)("adsorbTargetPos", m_adsorbTargetPos)("thresholdFactor", m_thresholdFactor);
    fields("scrollbar", m_scrollbar)("scrollbarVisibility", m_scrollbarVisibility)("scrollbarSpacing",
                                                                                   m_scrollbarSpacing);
    m_animation.Describe(fields);
}

void WendoScrollRect::OnCreated()
{
    PreparePool();
    const GridLayoutGroup* grid = m_Content ? GridLayout() : nullptr;
    // Lines are counted by the grid's constraint, so a vertical list needs a fixed number of
    // columns and a horizontal one a fixed number of rows. A mismatch is only logged.
    const auto fitting = m_axis == AxisY ? GridConstraint::FixedColumnCount : GridConstraint::FixedRowCount;
    if (grid && grid->Constraint() != fitting)
        Log::Error("[WendoHorizontalScrollRect] unsupported GridLayoutGroup constraint");
    if (grid && grid->Constraint() == GridConstraint::Flexible)
        Log::Warning("[WendoScrollRect] Flexible not supported yet");
}

void WendoScrollRect::OnEnable()
{
    m_HasRebuiltLayout = false;
    if (m_scrollbar)
        m_scrollbar->ValueChanged = {this, &WendoScrollRect::SetNormalizedPosition};
}

void WendoScrollRect::OnDisable()
{
    // Later events of the same drag are then ignored, until a new drag begins.
    m_Dragging = false;
    m_Velocity = 0;
    StopAllAnimation(true);
}

// Also before a refill, which may come while the list has never been shown.
void WendoScrollRect::PreparePool()
{
    if (const Ref<SceneObject> pool = Node().Find("[ItemPool]"))
    {
        pool->SetActive(false);
        m_prefabSource.m_poolGameObject = pool;
    }
}

WendoScrollRect::Span WendoScrollRect::SpanOf(const Rect& rect) const
{
    // Gives both axes a start above the end, so that the same arithmetic serves both: a rect from
    // x 10 to 110 becomes -10 to -110.
    return m_axis == AxisY ? Span{rect.Max.y, rect.Min.y} : Span{-rect.Min.x, -rect.Max.x};
}

const GridLayoutGroup* WendoScrollRect::GridLayout() const
{
    return content().FindComponent<GridLayoutGroup>();
}

float WendoScrollRect::contentSpacing() const
{
    if (const GridLayoutGroup* grid = GridLayout())
        return grid->Spacing()[m_axis];
    const auto* line = content().FindComponent<LinearLayoutGroup>();
    return line ? line->Spacing() : 0;
}

int WendoScrollRect::contentConstraintCount() const
{
    const GridLayoutGroup* grid = GridLayout();
    return grid ? grid->ConstraintCount() : 1;
}

float WendoScrollRect::GetSize(SceneObject& item) const
{
    // At least 1, or no number of cells would fill the viewport.
    const GridLayoutGroup* grid = GridLayout();
    // The spacing is included, so that the sizes of lines can simply be added up. In a grid the
    // item itself does not matter.
    return std::max(contentSpacing() + (grid ? grid->CellSize() : PreferredSize(item))[m_axis], 1.F);
}

float WendoScrollRect::GetTemplateSize()
{
    // A negative size means not measured yet. Once it is known, the template is not measured
    // again.
    if (m_templateSize < 0)
        m_templateSize = m_prefabSource.TemplateGo() ? GetSize(*m_prefabSource.TemplateGo()) : 1;
    return m_templateSize;
}

void WendoScrollRect::RefillCells(bool playAnim, int offset, bool fillViewRect, bool fixMod)
{
    const int perLine = contentConstraintCount();
    const float viewLength = viewRect().Size()[m_axis];
    // Too few entries after the offset would leave a gap. With a viewport of 500, lines of 100 and
    // 20 entries, one per line, an offset of 18 leaves 2 where 5 fit, so the list is filled from
    // its end.
    if (const float fit = viewLength / GetTemplateSize();
        offset >= 1 && IsFinite() && m_totalCount - offset < fit * perLine)
    {
        if (m_totalCount % perLine == 0)
        {
            RefillCellsFromEnd(playAnim, 0, true);
            return UpdateFinger();
        }
        // With a partial last line the start moves back instead: for 20 entries, 3 per line and 5
        // lines that fit, an offset of 15 becomes 15 - 12 = 3.
        offset = std::max(0, std::min(offset, m_totalCount) - ToInt((fit - 1) * perLine));
    }
    // Rounds down to the start of a line: with 3 per line, 7 becomes 6.
    if (fixMod)
        offset = offset / perLine * perLine;
    if (IsFinite())
        offset = std::clamp(offset, 0, m_totalCount);
    const int start = reverseDirection ? m_totalCount - offset : offset;
    if (IsFinite() && start % perLine != 0)
        Log::Warning("Grid will become strange since we can't fill items in the first line");

    const auto [filled, lastLine] = Refill(playAnim, start, reverseDirection);
    EndRefill(playAnim, 0);
    // If 200 of the viewport stay empty and the last line measured 100, the list starts 2 entries
    // earlier. The nested call passes false for fillViewRect, so this happens once at most.
    if (const int earlier = std::max(0, offset - ToInt(Ratio(viewLength - filled, lastLine)));
        fillViewRect && earlier < offset)
        RefillCells(playAnim, earlier, false, true);
    UpdateFinger();
}

void WendoScrollRect::RefillCellsFromEnd(bool playAnim, int offset, bool fixMod)
{
    const int perLine = contentConstraintCount();
    if (fixMod)
        offset = offset / perLine * perLine;
    const int start = reverseDirection ? offset : m_totalCount - offset;
    if (IsFinite() && start % perLine != 0)
        Log::Warning("Grid will become strange since we can't fill items in the last line");

    Refill(playAnim, start, !reverseDirection);
    // Spare cells must go before the content is measured, or they would add to its size. Content
    // of 800 in a viewport of 500 is then placed 300 on, while shorter content stays at 0.
    ClearTempPool();
    RebuildLayout(content());
    const float beyond = std::max(content().Size()[m_axis] - viewRect().Size()[m_axis], 0.F);
    EndRefill(playAnim, reverseDirection ? -beyond : beyond);
}

std::pair<float, float> WendoScrollRect::Refill(bool playAnim, int start, bool backwards)
{
    PreparePool();
    StopAllAnimation(true);
    StopMovement();
    itemTypeStart = itemTypeEnd = start;
    // The old cells count as deleted on the side away from the one that grows, where the new lines
    // can take them over.
    ReturnToTempPool(!backwards, LiveCells());

    float filled = 0;
    float lastLine = 0;
    while (filled < viewRect().Size()[m_axis])
    {
        const float line = backwards ? NewItemAtStart(playAnim) : NewItemAtEnd(playAnim);
        // The entries or the cells have run out; without this the loop would not end.
        if (line <= 0)
            break;
        filled += lastLine = line;
    }
    return {filled, lastLine};
}

void WendoScrollRect::EndRefill(bool playAnim, float position)
{
    ClearTempPool();
    // The previous position and the drag's start are set as well, so that the jump does not look
    // like movement.
    PlaceContent(m_ContentStartPosition = m_PrevPosition = position);
    m_HasRebuiltLayout = false;
    if (playAnim)
        PlayEnterAnimation();
}

void WendoScrollRect::RefreshCells()
{
    // Counts the range again from the same start. With a start of 4, 6 cells and a new count of 7,
    // three cells get entries 4 to 6 and the other three go back to the pool.
    itemTypeEnd = itemTypeStart;
    // Walks over a copy, since returning a cell changes the content's children.
    for (SceneObject* cell : std::vector(content().Children()))
    {
        if (!IsFinite() || itemTypeEnd < m_totalCount)
            FillCell(*cell, itemTypeEnd++);
        else
        {
            StopAllAnimation(true);
            m_prefabSource.ReturnObject(*cell);
            m_HasRebuiltLayout = false;
        }
    }

    // The list has shrunk to before the cells on show, or it had none: there is no place to keep.
    if (itemTypeEnd == itemTypeStart && m_totalCount != 0)
        RefillCells(false, itemTypeStart);
    UpdateFinger();
}

// Empties the list at once and leaves m_provideDataCallBack as it is.
void WendoScrollRect::ClearCells()
{
    StopAllAnimation(true);
    itemTypeStart = itemTypeEnd = m_totalCount = 0;
    m_dataSource = WendoScrollSendIndexSource::Instance();
    ReturnToTempPool(false, LiveCells());
    ClearTempPool();
}

void WendoScrollRect::BindClickCallBack(SceneObject& cell, int index) const
{
    if (!m_clickItemCallBack)
        return;
    if (cell.FindComponent<IDragHandler>())
        return Log::Error("Item already has IDragHandler!");
    auto& item = cell.GetOrAddComponent<WendoScrollRectItem>();
    // A recycled cell gets its new index at each fill, but keeps the handler that it was first
    // given.
    item.Index = index;
    if (!item.m_clickItemCallBack)
        item.m_clickItemCallBack = m_clickItemCallBack;
}

void WendoScrollRect::PlayEnterAnimation()
{
    m_animation.Play(*this, content(), contentConstraintCount());
}

}

/*
 * Feeds a record to the recycled-cell list and reports the list's events to the view. Refresh
 * stores the record and sets the count, then the base asks ProvideData to fill the cells, and a
 * cell's index comes back with its button events through CallView. The record must be set before a
 * cell is filled, because ProvideData reads it from m_data.
 */
#include "Framework/Runtime/UI/Lists/UIScrollRect.h"

#include "Engine/Scene/Fields.h"
#include "Engine/UI/Layout/LayoutSystem.h"
#include "Framework/Runtime/UI/UIEventNames.h"
#include "Framework/Runtime/UI/UIView.h"

namespace Framework::Runtime::inline UI
{

DORVO_COMPONENT(UIVerticalScrollRect);
DORVO_COMPONENT(UIHorizontalScrollRect);

void UIScrollRect::Refresh(Record bindableData)
{
    if (!m_parentView) // A list inside another control's item.
        m_parentView = Node().GetComponentInParent<UIView>();
    m_provideDataCallBack = {this, &UIScrollRect::ProvideData};
    m_data = std::move(bindableData);
    // A count of -1 makes the list endless. An empty record stays at 0, as it has no entry to
    // repeat.
    m_totalCount = m_data->Infinite && !m_data->Datas.empty() ? -1 : static_cast<int>(m_data->Datas.size());
    // RefreshCells fills the present cells again from the same first entry, while RefillCells
    // starts anew from the record's Index.
    if (m_data->Refresh)
        RefreshCells();
    else
        RefillCells(m_data->PlayAnimation, m_data->Index, false, true);
}

void UIScrollRect::ProvideData(SceneObject& item, int index)
{
    // The copy keeps the record alive while the cell is bound, even if that replaces m_data.
    const Record record = m_data;
    const int count = record ? static_cast<int>(record->Datas.size()) : 0;
    if (count == 0)
        return;
    // Wraps negative indices too: with 5 entries, 7 gives 2 and -1 gives (-1 + 5) % 5 = 4.
    const int entry = (index % count + count) % count;
    auto& cell = item.GetOrAddComponent<UIScrollRectItem>();
    cell.SetParent(*this);
    cell.BindData(entry, record->Datas[entry]);
}

void UIScrollRect::OnChildButtonLongPressed(const Ref<SceneObject>& sender, int index)
{
    CallView(UIEventNames::OnLongPressed, sender, index, Twin::Go);
}

void UIScrollRect::OnChildButtonPointerEntered(const Ref<SceneObject>& sender, int index)
{
    CallView(UIEventNames::OnPointerEntered, sender, index);
}

void UIScrollRect::OnChildButtonPointerExited(const Ref<SceneObject>& sender, int index)
{
    CallView(UIEventNames::OnPointerExited, sender, index);
}

void UIScrollRect::OnBeginDrag(const PointerEvent& event)
{
    WendoScrollRect::OnBeginDrag(event);
    if (m_parentView)
        m_parentView->CallUIEvent(UIEventNames::OnBeginDrag);
}

void UIScrollRect::OnEndDrag(const PointerEvent& event)
{
    WendoScrollRect::OnEndDrag(event);
    if (m_parentView)
        m_parentView->CallUIEvent(UIEventNames::OnEndDrag);
}

void UIVerticalScrollRect::Describe(Fields& fields)
{
    UIScrollRect::Describe(fields);
    fields("top", m_Top)("down", m_Down)("fingerTop", m_FingerTop)("fingerDown", m_FingerDown);
}

void UIVerticalScrollRect::UpdateFinger()
{
    if (!m_FingerTop || !m_FingerDown || !GetDatas() || GetDatas()->FingerIndex == -1 || content().ChildCount() == 0)
        return;
    const int wanted = GetDatas()->FingerIndex;
    const auto indexOf = [](const SceneObject* cell) { return cell->GetComponent<UIScrollRectItem>()->Index(); };

    // A first guess from the first cell alone: with cells 10 to 15 built, 3 lies above and 20
    // below. If the wanted entry has a cell, the loop replaces the guess by its place on screen,
    // and between the two markers both fingers are hidden.
    bool above = wanted < indexOf(content().Children().front());
    bool below = !above;
    RebuildLayout(content()); // Cells that were just filled have no place yet.
    for (const SceneObject* cell : content().Children())
    {
        if (indexOf(cell) != wanted)
            continue;
        above = cell->ScreenPosition().y > m_Top->ScreenPosition().y;
        below = cell->ScreenPosition().y < m_Down->ScreenPosition().y;
    }
    m_FingerTop->SetActive(above);
    m_FingerDown->SetActive(below);
}

}

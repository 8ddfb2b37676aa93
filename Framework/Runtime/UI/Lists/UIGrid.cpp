/*
 * Shows one item for each entry of a bound record. Refresh stores the record, grows or shrinks
 * m_children to match, and then binds the items. Surplus items wait, inactive, in
 * m_disabledChildren, from which CreateChild takes before it clones the prefab.
 */
#include "Framework/Runtime/UI/Lists/UIGrid.h"

#include "Engine/Scene/Fields.h"
#include "Engine/UI/Layout/GridLayoutGroup.h"
#include "Framework/Runtime/UI/UIView.h"

namespace Framework::Runtime::inline UI
{

DORVO_COMPONENT(UIGrid);
DORVO_COMPONENT(UIEmptyBlock);

void UIGrid::Describe(Fields& fields)
{
    fields("prefab", m_prefab)("constraintCount", m_constraintCount);
    m_animation.Describe(fields);
}

void UIGrid::Refresh(Record bindableData)
{
    // A -1 on the grid leaves the layout alone, even if the record names a count. With 4 on the
    // grid, a record's 2 gives 2 and a record's -1 gives 4.
    if (auto* layout = Node().FindComponent<GridLayoutGroup>(); layout && m_constraintCount != -1)
        layout->SetConstraintCount(bindableData->ConstraintCount == -1 ? m_constraintCount
                                                                       : bindableData->ConstraintCount);
    if (!m_parentView)
        m_parentView = Node().GetComponentInParent<UIView>();

    m_data = bindableData;
    const size_t wanted = m_data->Datas.size();
    if (wanted > m_children.size())
        CreateChildren(wanted - m_children.size(), m_data->PlayAnimation);
    else if (wanted < m_children.size())
        RemoveChildren(m_children.size() - wanted);
    // Passes the parameter, not m_data: a reference to the member would change along with it, and
    // the comparison in RefreshChildren could never fail.
    RefreshChildren(bindableData);
}

Ref<UIGridItem> UIGrid::GetChildByIndex(int index) const
{
    return index >= 0 && std::cmp_less(index, m_children.size()) ? m_children[index] : nullptr;
}

void UIGrid::PlayEnterAnimation()
{
    const auto* layout = Node().FindComponent<GridLayoutGroup>();
    // Without a grid layout each cell counts as a line of its own.
    m_animation.Play(*this, Node(), layout ? layout->ConstraintCount() : 1);
}

void UIGrid::CreateChildren(size_t count, bool playAnimation)
{
    for (; count > 0; --count)
    {
        UIGridItem& item = CreateChild();
        m_children.emplace_back(item);
        // A reused item still has its old place among the children; at the end it matches its
        // place in m_children.
        item.Node().SetAsLastSibling();
        if (playAnimation)
            m_animation.Prepare(item.Node());
    }
}

void UIGrid::RemoveChildren(size_t count)
{
    StopAllAnimation(true); // Or an item would be pooled half faded, and come back so.
    for (; count > 0; --count)
    {
        // Copied before the pop, which destroys the entry.
        m_disabledChildren.push_back(m_children.front());
        m_children.pop_front();
        m_disabledChildren.back()->Node().SetActive(false);
    }
}

void UIGrid::RefreshChildren(const Record& record)
{
    // This only schedules the entrance for the next frame, so the items are bound before it
    // starts.
    if (record->PlayAnimation)
        PlayEnterAnimation();
    // If binding an item leads to another Refresh with a new record, m_data no longer matches and
    // this older pass stops.
    for (size_t index = 0; index < m_children.size() && record == m_data; ++index)
        m_children[index]->BindData(static_cast<int>(index), record->Datas.at(index));
}

UIGridItem& UIGrid::CreateChild()
{
    if (m_disabledChildren.empty())
    {
        SceneObject& object = m_prefab->Clone(Node());
        object.Name = m_prefab->Name;
        object.SetScale(1);
        object.SetRotation(0);
        object.SetLocalPosition({0, 0});
        // A new clone goes through the pool as well, so new and reused items are taken out by the
        // same lines below.
        m_disabledChildren.emplace_back(object.GetOrAddComponent<UIGridItem>())->SetParent(*this);
    }
    UIGridItem& item = *m_disabledChildren.front();
    m_disabledChildren.pop_front();
    item.Node().SetActive(true);
    return item;
}

}

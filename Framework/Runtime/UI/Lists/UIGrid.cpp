#include "Framework/Runtime/UI/Lists/UIGrid.h"

#include "Engine/Scene/Fields.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "Engine/UI/Layout/GridLayoutGroup.h"
#include "Engine/UI/Layout/LayoutSystem.h"
#include "Framework/Runtime/UI/UIView.h"

namespace Framework::Runtime::inline UI
{
namespace
{

/// How far beyond the viewport, in parts of its size, items are made ahead, one a frame, so that a scroll finds them.
constexpr float ReachAhead = 0.5F;

bool IsItem(const SceneObject& child)
{
    return child.FindComponent<UIGridItem>() != nullptr;
}

bool Overlaps(const Rect& one, const Rect& other)
{
    return !one.Intersection(other).IsEmpty();
}

}

DORVO_COMPONENT(UIGrid);
DORVO_COMPONENT(UIEmptyBlock);

void UIGrid::Describe(Fields& fields)
{
    fields("prefab", m_prefab)("constraintCount", m_constraintCount);
    m_animation.Describe(fields);
}

void UIGrid::Refresh(Record bindableData)
{
    if (auto* layout = Node().FindComponent<GridLayoutGroup>(); layout && m_constraintCount != -1)
        layout->SetConstraintCount(bindableData->ConstraintCount == -1 ? m_constraintCount
                                                                       : bindableData->ConstraintCount);
    if (!m_parentView)
        m_parentView = Node().GetComponentInParent<UIView>();
    m_scroller = Node().GetComponentInParent<ScrollView>();

    m_data = bindableData;
    const size_t wanted = m_data->Datas.size();
    if (wanted > m_children.size())
        CreateChildren(wanted - m_children.size(), m_data->PlayAnimation);
    else if (wanted < m_children.size())
        RemoveChildren(m_children.size() - wanted);
    RefreshChildren(bindableData);
}

Ref<UIGridItem> UIGrid::GetChildByIndex(int index)
{
    return index >= 0 && std::cmp_less(index, m_children.size()) ? &MakeItem(index) : nullptr;
}

void UIGrid::PlayEnterAnimation()
{
    const auto* layout = Node().FindComponent<GridLayoutGroup>();
    m_animation.Play(*this, Node(), layout ? layout->ConstraintCount() : 1);
}

void UIGrid::CreateChildren(size_t count, bool playAnimation)
{
    for (; count > 0; --count)
    {
        if (m_scroller && m_disabledChildren.empty())
        {
            SceneObject& stand = Node().CreateChild(m_prefab->Name);
            m_children.emplace_back(stand);
            ++m_stands;
            m_standsMoved = true;
            continue;
        }
        UIGridItem& item = CreateChild();
        m_children.emplace_back(item.Node());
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
        const Ref<SceneObject> child = m_children.front();
        m_children.pop_front();
        if (IsItem(*child))
        {
            m_disabledChildren.emplace_back(child->GetComponent<UIGridItem>());
            child->SetActive(false);
        }
        else
        {
            Engine::Destroy(child);
            --m_stands;
        }
    }
    m_standsMoved = m_stands > 0;
}

void UIGrid::RefreshChildren(const Record& record)
{
    if (record->PlayAnimation)
        PlayEnterAnimation();
    for (size_t index = 0; index < m_children.size() && record == m_data; ++index)
    {
        if (IsItem(*m_children[index]))
            m_children[index]->GetComponent<UIGridItem>()->BindData(static_cast<int>(index), record->Datas.at(index));
    }
}

void UIGrid::LateUpdate()
{
    if (m_stands > 0 && m_scroller)
        MakeItemsNearSight();
}

void UIGrid::MakeItemsNearSight()
{
    if (std::exchange(m_standsMoved, false))
        RebuildLayout(m_scroller->Content()); // Stands that were just placed have no place yet.
    const Rect view = m_scroller->Viewport().ScreenRect();
    const Vec2 margin = view.Size() * ReachAhead;
    const Rect reach{view.Min - margin, view.Max + margin};
    bool isAheadMade = false;
    for (size_t index = 0; index < m_children.size() && m_stands > 0; ++index)
    {
        if (IsItem(*m_children[index]))
            continue;
        const Rect place = m_children[index]->ScreenRect();
        const bool isInView = Overlaps(view, place);
        if (isInView || (!isAheadMade && Overlaps(reach, place)))
        {
            isAheadMade = isAheadMade || !isInView;
            MakeItem(index);
        }
    }
}

UIGridItem& UIGrid::MakeItem(size_t index)
{
    Ref<SceneObject>& place = m_children.at(index);
    if (IsItem(*place))
        return *place->GetComponent<UIGridItem>();
    const int sibling = place->SiblingIndex();
    Engine::Destroy(place);
    --m_stands;
    UIGridItem& item = CreateChild();
    item.Node().SetSiblingIndex(sibling);
    place = item.Node();
    item.BindData(static_cast<int>(index), m_data->Datas.at(index));
    return item;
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
        m_disabledChildren.emplace_back(object.GetOrAddComponent<UIGridItem>())->SetParent(*this);
    }
    UIGridItem& item = *m_disabledChildren.front();
    m_disabledChildren.pop_front();
    item.Node().SetActive(true);
    return item;
}

}

/*
 * Keeps a row of tabs in step with a bound record, and turns taps into selections and calls to the
 * view. Refresh collects the toggles, stores the record and then applies it; storing comes before
 * selecting because IsLocked reads the stored record. A later tap checks its locks against that
 * same record.
 */
#include "Framework/Runtime/UI/Components/UIToggleGroup.h"

#include "Engine/Scene/Fields.h"
#include "Framework/Runtime/GameQueries.h"
#include "Framework/Runtime/UI/Components/UIToggle.h"
#include "Framework/Runtime/UI/UIEventNames.h"
#include "Framework/Runtime/UI/UIManager.h"

namespace Framework::Runtime::inline UI
{

DORVO_COMPONENT(UIToggleGroup);

void UIToggleGroup::Describe(Fields& fields)
{
    fields("isChickEvent", m_isChickEvent);
}

void UIToggleGroup::CacheComponent()
{
    m_toggles.clear();
    for (const SceneObject* child : Node().Children())
    {
        if (const auto toggle = child->GetComponent<UIToggle>())
        {
            toggle->SetParent(*this, static_cast<int>(m_toggles.size()));
            m_toggles.push_back(toggle);
        }
    }
}

Ref<UIToggle> UIToggleGroup::GetChildByIndex(int index) const
{
    return index >= 0 && index < std::ssize(m_toggles) ? m_toggles[index] : nullptr;
}

void UIToggleGroup::Refresh(std::shared_ptr<const UIBindableToggleGroupData> bindableData)
{
    CacheComponent();
    m_data = std::move(bindableData);
    const auto& data = *m_data;

    // A locked index becomes -1, which matches no toggle, so all of them end up off.
    Select(IsLocked(data.Index) ? -1 : data.Index);
    // Actives counts children, while the lists below count toggles. If the first child has no
    // toggle, Actives[1] belongs to the toggle that Datas[0] fills.
    for (int index = 0; index < std::ssize(data.Actives) && index < Node().ChildCount(); ++index)
        Node().Child(index).SetActive(data.Actives[index]);
    for (size_t index = 0; index < m_toggles.size(); ++index)
    {
        UIToggle& toggle = *m_toggles[index];
        if (index < data.Datas.size())
            toggle.RefreshView(data.Datas[index]);
        if (index < data.RedActives.size())
            toggle.RedActive(data.RedActives[index]);
        const bool isLocked = index < data.LockList.size() && data.LockList[index];
        // A lock greys as well. With LockList {true} and GrayList {false, true}, the first two
        // toggles turn grey; a third, which neither list reaches, keeps the look it had.
        if (index < data.LockList.size() || index < data.GrayList.size())
            toggle.SetGray(isLocked || (index < data.GrayList.size() && data.GrayList[index]));
        if (index < data.LockList.size())
            toggle.LockActive(isLocked);
    }
}

void UIToggleGroup::OnChildClicked(int index)
{
    if (!m_data || !GetChildByIndex(index))
        return;
    if (m_data->WaitProcessingView && Screens().HaveProcessingView() && !GameQueries::Current().IsGuiding())
        return;

    if (!IsLocked(index))
        Select(index);
    else if (!m_isChickEvent)
        return;
    if (m_parentView)
        m_parentView->CallHandler(UIEventNames::OnToggleEnabled, Node().Name, index);
}

bool UIToggleGroup::IsLocked(int index) const
{
    return index >= 0 && index < std::ssize(m_data->LockList) && m_data->LockList[index];
}

void UIToggleGroup::Select(int index)
{
    // Going through all toggles switches off the previous one without having to remember it.
    for (const Ref<UIToggle>& toggle : m_toggles)
        toggle == GetChildByIndex(index) ? toggle->ToggleOn() : toggle->ToggleOff();
}

}

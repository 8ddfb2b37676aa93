#pragma once

#include "Engine/Scene/Component.h"
#include "Framework/Runtime/UI/BindableComponents/CollectionData.h"
#include "Framework/Runtime/UI/UIViewControl.h"

namespace Framework::Runtime::inline UI
{

class UIToggle;

/// A row of tabs: the toggles among its object's children. It takes no taps before its first Refresh.
class UIToggleGroup : public Component, public UIViewControl
{
public:
    /// Finds the toggles anew.
    void CacheComponent();

    /// Empty for an index that is no toggle's.
    Ref<UIToggle> GetChildByIndex(int index) const;

    /// Entries beyond the toggles are ignored. A locked toggle is never shown as selected.
    void Refresh(std::shared_ptr<const UIBindableToggleGroupData> bindableData);

    /// Selects the toggle and tells the view. The record's index stays as it is.
    void OnChildClicked(int index);

    void Describe(Fields& fields) override;

private:
    bool IsLocked(int index) const;
    void Select(int index);

    std::vector<Ref<UIToggle>> m_toggles;
    bool m_isChickEvent = false; ///< Whether the view hears of a tap on a locked toggle.
    std::shared_ptr<const UIBindableToggleGroupData> m_data;
};

}

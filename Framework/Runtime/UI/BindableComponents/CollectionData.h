#pragma once

#include "Framework/Runtime/UI/BindableComponents/UIBindableData.h"

#include <vector>

/// The records of controls that show one container for each entry.
namespace Framework::Runtime::inline UI
{

struct ItemFields
{
    std::vector<UIBindableContainerData> Datas;
};

template <class Self>
struct CollectionData : FluentData<Self>, ItemFields
{
    Self& AddData(UIBindableContainerData data)
    {
        Datas.push_back(std::move(data));
        return static_cast<Self&>(*this);
    }
};

struct UIBindableGridData : CollectionData<UIBindableGridData>
{
    std::optional<bool> Active;
    bool PlayAnimation = false;
    int ConstraintCount = -1; ///< Columns or rows; -1 is the grid's own count.

    auto& SetActive(bool active) { return With(Active, active); }
    auto& SetPlayAnimation(bool playAnimation) { return With(PlayAnimation, playAnimation); }
    auto& SetConstraintCount(int count) { return With(ConstraintCount, count); }
};

struct UIBindableScrollRectData : CollectionData<UIBindableScrollRectData>
{
    bool Refresh = false; ///< Fills the cells on show again where they are, instead of rebuilding the list.
    bool Infinite = false;
    bool PlayAnimation = true;
    int Index = 0; ///< The entry that a rebuilt list starts at.
    std::optional<bool> Active;
    int FingerIndex = -1; ///< The entry that the hint finger points toward.

    auto& SetRefresh(bool refresh) { return With(Refresh, refresh); }
    auto& SetInfinite(bool infinite) { return With(Infinite, infinite); }
    auto& SetPlayAnimation(bool playAnimation) { return With(PlayAnimation, playAnimation); }
    auto& SetIndex(int index) { return With(Index, index); }
    auto& SetActive(bool active) { return With(Active, active); }

    /// -1 keeps the one set before.
    auto& SetFingerIndex(int index) { return With(FingerIndex, index == -1 ? FingerIndex : index); }
};

struct UIBindableToggleGroupData : CollectionData<UIBindableToggleGroupData>
{
    int Index = 0;
    std::vector<bool> Actives; ///< By the group's children, whether they are toggles or not.
    std::vector<bool> RedActives;
    std::vector<bool> LockList;
    std::vector<bool> GrayList;      ///< Grey like a locked toggle, without its lock, and still taking taps.
    bool WaitProcessingView = false; ///< Ignores taps while a view opens or closes.

    auto& SetToggleIndex(int index) { return With(Index, index); }
    auto& SetToggleChildActive(std::vector<bool> actives) { return With(Actives, std::move(actives)); }
    auto& SetToggleRedActive(std::vector<bool> actives) { return With(RedActives, std::move(actives)); }
    auto& SetToggleLocked(std::vector<bool> locks) { return With(LockList, std::move(locks)); }
    auto& SetWaitProcessingView(bool wait) { return With(WaitProcessingView, wait); }
};

}

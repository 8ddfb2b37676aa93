#pragma once

#include "Framework/Runtime/UI/Lists/UIGridClickedData.h"
#include "Game/Views/View.h"

namespace Game::inline Views
{

/// The challenge's tasks, a day to a tab, under the chests that claimed tasks open. It closes when the time is up.
class SevenChallengeView : public UIView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;
    void OnViewClosed() override;

    void ShowToday();
    void RefreshTime();
    void RefreshViewData(bool keepPlace);
    Binding DayTabs() const;

    void OnViewTglGroupToggleEnabled(int toggleIndex);
    void OnViewTaskVScrollRectGetBtnGoClicked(const UIGridClickedData& info);
    void OnViewChestGridClickBtnGoClicked(const UIGridClickedData& info);
    void OnViewOnekeyBtnClicked();
    void OnClaimed();

    int m_selectDay = 1;
    int m_curDay = 0;
    int m_finishCount = 0; ///< The tasks that were claimed when the screen was last filled.
};

}

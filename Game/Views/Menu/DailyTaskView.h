#pragma once

#include "Game/Views/View.h"

namespace Game::inline Views
{

/// Today's tasks: those to be claimed first, those already taken last.
class DailyTaskView : public UIView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;
    void OnTasksChanged() { RefreshViewData(false); }
    void RefreshViewData(bool animation);

    void OnViewDailyVScrollRectGetBtnClicked(int index);
};

}

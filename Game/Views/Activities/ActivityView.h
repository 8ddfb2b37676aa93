#pragma once

#include "Game/Views/View.h"

namespace Game::inline Views
{

/// The timed activities that are running. The seven-day challenge is the only one there is.
class ActivityView : public UIView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;
    void OnViewClosed() override;
    void OnDayCross();
    void RefreshList();

    void OnViewActivityVScrollRectEnterBtnClicked(int index);

    /// Whether the next fill keeps the list's place.
    bool m_isRefresh = false;
};

}

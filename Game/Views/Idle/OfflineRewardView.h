#pragma once

#include "Game/Views/Idle/OfflineRewardViewData.h"

namespace Game::inline Views
{

/// Shows the idle reward as it grows, pays it, and offers the ad bonus.
class OfflineRewardView : public UIView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;
    void OnViewClosed() override;
    void OnViewUIMaskClicked() override {}

    void OnViewSureBtnClicked();
    void OnViewADPreBtnClicked();

    void InitView();
    OfflineRewardViewData GetOfflineViewData();
    void StartGetTimer();
    void StartPerGetTimer();
    void StartAdTimeCount();
    void RefreshGetTime();
    void RefreshAdTime();

    /// Kept until it is claimed, so that opening the screen again does not roll the gear again.
    OfflineRewardViewData m_cachedData;
    bool m_paid = false;
};

}

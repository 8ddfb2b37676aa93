#pragma once

#include "Game/Views/Idle/OfflineRewardViewData.h"

namespace Game::inline Views
{

/// Pays a share of the idle reward for an ad, and leaves the reward itself to be claimed.
class OfflineVideoRewardView : public UIView
{
    static constexpr double Rate = 0.5;

    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;

    void OnViewVideoSureBtnClicked();
    void OnAdFinished(bool earned);

    bool m_paid = false;
};

}

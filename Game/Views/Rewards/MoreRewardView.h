#pragma once

#include "Game/Views/Rewards/RewardPopup.h"

namespace Game::inline Views
{

struct MoreRewardViewData : UIData
{
    std::vector<Reward> Rewards;
    Action Exitback;
    std::string Title;

    /// An empty title stands for the usual one.
    explicit MoreRewardViewData(std::vector<Reward> rewards, Action exitback = {}, std::string title = {});
};

/// Lists the rewards of one grant.
class MoreRewardView : public RewardPopup
{
    void OnViewOpenAnimationBegin() override;
    void OnViewCloseAnimationBegin() override;
};

}

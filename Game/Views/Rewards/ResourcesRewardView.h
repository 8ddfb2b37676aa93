#pragma once

#include "Game/Data/Types/ResourceType.h"
#include "Game/Views/Rewards/RewardPopup.h"

namespace Game::inline Views
{

struct ResourcesRewardViewData : UIData
{
    OrderedMap<ResourceType, double> Rewarads;
    Action Exitback;
    std::string Title;
    std::string Content;

    /// Empty texts stand for those of a cleared dungeon.
    explicit ResourcesRewardViewData(OrderedMap<ResourceType, double> rewarads, Action exitback = {},
                                     std::string title = {}, std::string content = {});
};

/// Lists amounts of resources under a line of text.
class ResourcesRewardView : public RewardPopup
{
    void OnViewOpenAnimationBegin() override;
    void OnViewCloseAnimationBegin() override { FlyToCounters(Rewards(), Child("Grid")); }

    std::vector<Reward> Rewards() const;
};

}

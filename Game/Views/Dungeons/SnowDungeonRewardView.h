#pragma once

#include "Game/Data/Types/Reward.h"
#include "Game/Views/View.h"

namespace Game::inline Views
{

struct SnowDungeonRewardViewData : UIData
{
    double Damage;
    int Tailt; ///< The trait coins, which are in the list too.
    std::vector<Game::Reward> Reward;
    Action Exitback;

    SnowDungeonRewardViewData(double damage, int tailt, std::vector<Game::Reward> reward, Action exitback = {})
        : Damage(damage), Tailt(tailt), Reward(std::move(reward)), Exitback(std::move(exitback))
    {}
};

/// The result of a snow rush. What it lists has been granted already.
class SnowDungeonRewardView : public UIView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;

    void OnViewSureBtnClicked();
};

}

#pragma once

#include "Framework/Runtime/UI/UIData.h"
#include "Game/Data/Types/Reward.h"

#include <vector>

namespace Game::inline Views
{

/// What a summon brought, for the screen that shows it.
struct RewardViewData : UIData
{
    std::vector<Reward> Rewards;

    explicit RewardViewData(std::vector<Reward> rewards) : Rewards(std::move(rewards)) {}
};

}

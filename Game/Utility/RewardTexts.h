#pragma once

#include "Game/Data/Types/Reward.h"

#include <string_view>
#include <vector>

namespace Game::inline Utility::CommonUtils
{

/// Reads "type,id,count;type,id,count". The empty text holds no rewards; an empty or short entry throws.
std::vector<Reward> GetRewardByString(std::string_view rewardStr);

}

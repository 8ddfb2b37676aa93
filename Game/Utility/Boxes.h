#pragma once

#include "Game/Data/Types/Reward.h"

#include <vector>

namespace Game::inline Utility::CommonUtils
{

/// Shares a box's items at random among gear, skills and partners, draws each by the player's summon level and gives
/// them to the player. Answers them in that order, with the copies of an item added up.
std::vector<Reward> OpenBox(int boxId, int pathType);

}

#pragma once

#include "Game/Data/Types/Reward.h"

#include <vector>

namespace Game::inline Utility
{

/// What one grant brought.
struct Granted
{
    std::vector<Reward> Rewards;
    std::vector<int> ChestList; ///< One asset id for each box.
    std::vector<int> RoleList;
};

/// Shows a grant a pop-up at a time: each new rare item, the list, each box, each hero.
void ShowRewardPopups(Granted granted);

}

#pragma once

#include "Game/Data/Types/Reward.h"

#include <vector>

namespace Game::inline Utility
{

/// A box that a grant opened, and what it held.
struct OpenedBox
{
    int Id = 0;
    std::vector<Reward> Items;
};

/// What one grant brought. Its boxes are opened and their items the player's before any pop-up shows them.
struct Granted
{
    std::vector<Reward> Rewards;
    std::vector<OpenedBox> ChestList; ///< One for each box.
    std::vector<int> RoleList;
};

/// Shows a grant a pop-up at a time: each new rare item, the list, each box, each hero.
void ShowRewardPopups(Granted granted);

}

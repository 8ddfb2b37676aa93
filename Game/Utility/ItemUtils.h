#pragma once

#include "Framework/Runtime/UI/Binding.h"
#include "Game/Data/Types/Reward.h"

namespace Game::inline Utility::ItemUtils
{

/// Fills the kit's ItemCell. `isSummon` puts rays behind a rare item, and `notImg` ticks the cell off as taken.
/// Throws for an id without a row in "assets".
Binding BuildData(const Reward& reward, bool isSummon = false, bool notImg = false);
Binding BuildData(RewardType type, int id, double count, bool isSummon = false, bool notImg = false);

/// Empty for an id without a row.
std::string GetResourceIcon(int assetId);

}

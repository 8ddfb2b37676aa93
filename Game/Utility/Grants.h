#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Game/Data/Types/ResourceType.h"
#include "Game/Data/Types/Reward.h"

namespace Game::inline Utility::CommonUtils
{

/// Grants amounts by asset id, bundles and boxes included, and then starts the pop-ups that show them: every item is
/// the player's, and its store saved, before the first pop-up. Throws at an id without a row: what came before it stays
/// granted, and nothing is shown.
void GetAssets(const OrderedMap<ResourceType, double>& amounts, int pathType);
void GetAsset(int rewardId, double rewardCount, int pathType);

/// Adds a shop's or a gift's goods to `amounts`; a count of HookCoin becomes the gold that it stands for.
void AddUpGoods(const std::vector<Reward>& goods, OrderedMap<ResourceType, double>& amounts);

}

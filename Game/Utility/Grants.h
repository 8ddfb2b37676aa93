#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Game/Data/Types/ResourceType.h"

namespace Game::inline Utility::CommonUtils
{

/// Grants amounts by asset id, bundles included, and then starts the pop-ups that show them; a box is opened by its
/// pop-up. Throws at an id without a row: what came before it stays granted, and nothing is shown.
void GetAssets(const OrderedMap<ResourceType, double>& amounts, int pathType);
void GetAsset(int rewardId, double rewardCount, int pathType);

}

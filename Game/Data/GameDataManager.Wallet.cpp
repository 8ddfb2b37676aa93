/*
 * Forwards the player's wallet calls to AssetsInfo, which does the work.
 */
#include "Game/Data/GameDataManager.h"

#include "Game/Data/Wallet/AssetsInfo.h"

namespace Game::inline Data
{

double GameDataManager::GetRes(ResourceType type) const
{
    return AssetsInfo->GetRes(type);
}

bool GameDataManager::OnGetAssets(int itemId, double value, int pathType)
{
    return AssetsInfo->OnGetAssets(itemId, value, pathType);
}

bool GameDataManager::OnGetResource(ResourceType type, double value, int pathType)
{
    // The numeric value of a ResourceType serves as the item id, so both overloads end in
    // OnGetAssets.
    return OnGetAssets(static_cast<int>(type), value, pathType);
}

void GameDataManager::UseRes(ResourceType rewardType, double value, int /*pathType*/)
{
    // The path type is dropped here; AssetsInfo gets only the type and the amount.
    AssetsInfo->UseRes(rewardType, value);
}

void GameDataManager::UseResAndNotSave(ResourceType rewardType, double value)
{
    AssetsInfo->UseResAndNotSave(rewardType, value);
}

}

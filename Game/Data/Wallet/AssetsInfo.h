#pragma once

#include "Game/Data/GameData.h"
#include "Game/Data/Types/ResourceType.h"

namespace Game::inline Data
{

/// The wallet. Amounts are always finite: one that is not is refused with an error line, and sums stop at the largest
/// double.
class AssetsInfo : public GameData
{
public:
    void Initialize() override;

    double GetRes(ResourceType type) const;

    /// Grants any row of the assets table: heroes, gear, skills and partners go on to their own stores, and boxes,
    /// bundles and relics are ignored. A fraction is dropped. Throws for an id without a row. False when the amount is
    /// refused.
    bool OnGetAssets(int itemId, double value, int pathType);

    /// The caller checks that the player can pay: an amount may go below 0.
    void UseRes(ResourceType rewardType, double value);

    /// For a run of small spends, such as a held button's; a UseRes of 0 ends it.
    void UseResAndNotSave(ResourceType rewardType, double value);

    /// Saves, but announces nothing.
    void SetResourcesCount(int itemId, double count, int getPath);

private:
    void MapJson(JsonFields& fields) override;
    void GrantResource(ResourceType type, double value, int pathType);
    void Add(ResourceType type, double value);

    OrderedMap<ResourceType, double> m_gameResources;
};

}

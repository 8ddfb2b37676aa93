#pragma once

#include "Game/Data/Growth/GrowthInfo.h"
#include "Game/Data/Growth/UpgradeTree.h"

namespace Game::inline Configs
{
struct MasteryConfig;
}

namespace Game::inline Data
{

using TalentData = TreeNode<MasteryConfig>;

/// The talent tree, bought with skill points. The talent page checks and charges for each change.
class TalentInfo : public GrowthInfo
{
public:
    using Status = NodeStatus;

    Status GetStatus(int id) const;

    /// Badge: an open talent is affordable.
    bool RedPoint() const;

    /// Sets the talent to that level.
    void AddLevel(int id, int level);

    /// Takes back every level, and refunds all the skill points.
    void Reset();

    UpgradeTree<MasteryConfig> Talents;

private:
    void MapJson(JsonFields& fields) override;
    void ResetRecords() override;
    void CollectAdditions() override;
};

}

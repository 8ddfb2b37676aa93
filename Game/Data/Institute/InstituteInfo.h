#pragma once

#include "Game/Data/Growth/GrowthInfo.h"
#include "Game/Data/Growth/UpgradeTree.h"

namespace Game::inline Configs
{
struct MineResearchConfig;
}

namespace Game::inline Data
{

using ResearchData = TreeNode<MineResearchConfig>;
using ResearchStatus = NodeStatus;

/// The research tree. One research runs at a time, by the calendar, so it goes on while the game is closed.
/// The institute's screen checks and charges for each change.
class InstituteInfo : public GrowthInfo
{
public:
    void Deserialize(const JsonData& data) override;
    void Initialize() override;

    ResearchStatus GetStatus(int id) const;

    /// How long the research's next level takes, or at the top its last one took, at today's research speed.
    int GetResearchSeconds(int id) const;

    /// Of the running research: negative once it is overdue.
    double GetSecondsLeft() const;

    /// The gems that finish the running research at once, however much of it is done; 0 when none runs.
    int GetFinishPrice() const;

    /// Badge: the running research is finished, or none runs and an open one is affordable.
    bool RedPoint() const;

    /// Starts the research.
    void AddLevelUp(int id);

    /// Skips the time that one ad is worth.
    void SpeedUp();

    /// Both complete the running research, whatever time is left.
    void LevelUp();
    void BigSpeedUp() { LevelUp(); }

    /// Starts the count of ads anew when it belongs to another day.
    void UpdateAdTimes();

    UpgradeTree<MineResearchConfig> Researchs;
    int LvUpID = 0;            ///< The running research, or 0.
    int64_t Time = 0;          ///< The file time at which it began; ads move it back.
    int ShowAdTime = 0;        ///< The ads watched on the day of InstituteTime.
    int64_t InstituteTime = 0; ///< The file time of that day's 06:00.

private:
    void MapJson(JsonFields& fields) override;
    void ResetRecords() override;
    void CheckRecords() const override;
    void CollectAdditions() override;
};

}

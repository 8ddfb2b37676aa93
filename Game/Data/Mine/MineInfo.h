#pragma once

#include "Game/Data/GameData.h"
#include "Game/Data/Mine/BrickData.h"
#include "Game/Data/Types/ResourceType.h"
#include "Game/Data/Types/Reward.h"

namespace Game::inline Data
{

/// The mine: a window of three map pieces that moves down the shaft, and the pickaxes that come back with time.
/// Whoever changes a public member saves the store.
class MineInfo : public GameData
{
public:
    static constexpr int Columns = 6;
    static constexpr int PieceCount = 42;
    static constexpr int OneMapCount = 2 * PieceCount; ///< The cells that stay when the window moves.
    static constexpr int MaxCount = 3 * PieceCount;

    void Initialize() override;
    void Deserialize(const JsonData& data) override;
    void SixClockCross(int crossDay, bool isInLine) override;

    /// Digs the cells and grants what they hold; answers whether the window moved down. The caller has checked that
    /// they may be dug, has paid the tool, and afterwards advances Meter.
    bool Excavate(const std::vector<int>& cells, int toolType);

    /// Opens the cells that have come within reach, and recomputes CurDepth.
    void RefreshBricks();
    void ChangeMap();

    /// Grants the pickaxes regained since Time, up to the cap; answers whether there were any.
    bool UpdatePixCount();

    /// The stock at which pickaxes stop coming back, and the seconds that each takes, both with research.
    double GetPixMaxCount() const;
    int GetRecoverSeconds() const;

    /// Spends the pickaxes in whole batches and moves to a fresh grid further down. The caller grants AutoRewards.
    void AutomaticMining();

    /// What a kind of cell holds, drawn if it is a chest. Nothing is granted.
    static Reward GetRewardByType(BrickType type);

    bool RedPoint() const;

    OrderedMap<int, BrickData> Bricks; ///< By index, row after row.
    int Meter = 0;                     ///< The depth that the player is shown.
    int CurDepth = 0;                  ///< The rows by which the dug shaft has outgrown the first screen.
    int MapIndex = 0;                  ///< The next piece of the depth band's cycle.
    int EnterMapMeter = 0;             ///< The band whose entry piece was used last.

    /// The file time from which the next pickaxe is counted. Whoever spends from a full stock sets it to now.
    int64_t Time = 0;

    /// The ads watched on the day whose 06:00 is MineTime.
    int PixShowAdCount = 0;
    int DrillShowAdCount = 0;
    int BombShowAdCount = 0;
    int64_t MineTime = 0;

    /// What was dug and has yet to be shown, by cell. The screen empties it after MINE_REWARDS.
    OrderedMap<int, Reward> Rewards;
    OrderedMap<ResourceType, double> AutoRewards;

private:
    /// The pieces in the cycle of a depth band.
    static constexpr int CycleLength = 6;

    void MapJson(JsonFields& fields) override;
    void StartDayIfNew();

    void SetRewardByType(BrickType type, int index);
    bool IsExcavate(int index);
    bool GetIsExcavateByIndex(int index);
    void MeasureDepth();

    static BrickData NewBrick(int index, BrickType type, int palaceId);
    std::string NextPiece();
    std::string NextCyclePiece();
    static void AppendPiece(OrderedMap<int, BrickData>& bricks, const std::string& name);
    void BuildGrid(const std::string& firstPiece);
};

}

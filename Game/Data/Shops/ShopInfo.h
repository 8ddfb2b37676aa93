#pragma once

#include "Game/Data/GameData.h"
#include "Game/Data/Types/Reward.h"

#include <array>

namespace Game::inline Data
{

struct ProbabilityData
{
    int Id = 0;
    int Rate = 0; ///< The item's weight and the weights of all before it.
};

/// The summons. A line is 0 for gear, 1 for skills and 2 for partners; 3 to 5 draw the same again.
class ShopInfo : public GameData
{
public:
    static constexpr int LineCount = 3;
    static constexpr int MaxLevel = 10;

    using Probabilities = OrderedMap<int, std::vector<ProbabilityData>>;

    void Initialize() override;
    void Deserialize(const JsonData& data) override;
    void SixClockCross(int crossDay, bool isInLine) override;

    /// Draws `count` items, by script while the line is at level 1, and gives them to the player: all or, when the
    /// tables are at fault, none. The caller pays before and calls AddExp after.
    std::vector<Reward> Summon(int type, int count, bool isAD, int pathType);
    void AddExp(int id, int exp);

    /// Notes an ad summon, the `count`-th of the day. The AddExp that follows saves it.
    void AddAdCount(int index, int count);

    /// The level has `cur` of the `exp` that it takes; at the top level both are what is left over.
    void GetShopLevel(int id, int& level, int& exp, int& cur) const;

    /// The quality, from 1, whose share of `values` holds `random`; 0 for none.
    static int GetQuality(int random, const std::vector<int>& values);
    const std::vector<ProbabilityData>& GetProbabilities(int type, int quality) const;
    static Reward GetReward(int type, const std::vector<ProbabilityData>& list);

    /// Whether a free daily or weekly row is left, and whether an ad summon is ready.
    bool DayWeekRed() const;
    bool RedPoint() const;

    /// What the summon pop-ups share; none of it is saved.
    int GetOpenType() const { return m_openType; }
    void SetOpenType(int type) { m_openType = type; }
    int GetOpenTipType() const { return m_openTipType; }
    void SetOpenTipType(int type) { m_openTipType = type; }
    int GetSummonBoxType() const { return m_summonType; }
    void SetSummonBoxType(int type) { m_summonType = type; }

    OrderedMap<int, int> ShopExps;
    std::array<int, LineCount> AdCounts{}; ///< Today's.
    std::array<int64_t, LineCount> AdLastTime{};
    std::array<int, LineCount> AdPlayTimes{};

    /// By quality.
    Probabilities GearProbabilities;
    Probabilities SkillProbabilities;
    Probabilities PartnerProbabilities;

private:
    Kinds SavedKinds() const override { return Kinds::SavedOrZero; }
    void MapJson(JsonFields& fields) override;
    void MapExps(JsonFields& fields);
    void ResetRecords();
    void InitData();
    void RenewAdCounts();
    std::vector<Reward> Draw(int type, int count) const;

    int64_t m_shopTime = 0; ///< 06:00 of the date that AdCounts belong to.
    std::vector<int> m_lvUpCosts;
    int m_openType = 0;
    int m_openTipType = 0;
    int m_summonType = 0;
};

}

#pragma once

#include "Game/Data/Growth/GrowthInfo.h"

namespace Game::inline Data
{

/// Relics are unlocked in table order and raised with treasure coins. Each one adds to the hero's stats; the one worn
/// in the slot of its type has its effect in battle besides.
class RelicInfo : public GrowthInfo
{
public:
    static constexpr int MaxLevel = 100;

    /// 0 while the relic is locked.
    int GetRelicLevelById(int relicId) const { return m_levels.At(relicId); }
    std::vector<std::string> GetRelicPropsById(int relicId) const;

    /// What the relic adds to each of its stats; for a locked one, what it adds for being owned.
    double GetAdditionById(int relicId) const;

    /// What the relic's level adds to its effect; 0 unless it is worn.
    double GetRelicSkillUp(int relicId) const;

    /// The "relicCost" row of the next unlock.
    int GetRelicUnLockIndex() const;

    /// Both are -1 when no relic is left to unlock.
    int GetNextRelic() const;
    double GetNextRelicUnLockCost() const;
    bool CanNextRelic() const;

    /// -1 at the top level.
    double GetUpRelicCost(int relicId) const;
    bool CanUpRelic(int relicId) const;

    /// Whether the player lacks the coins for some relic's next level.
    bool RelicCantUp() const;

    /// With `force` both are free. The first relic of a type is worn at once.
    void UnLockRelic(bool force);
    void UpRelic(int relicId, bool force);
    void WearRelic(int relicId);

    /// The relic in each slot that has opened: entry 0 is that of type 1.
    const std::vector<int>& GetWearRelic() const { return m_wearRelic; }
    bool IsWorn(int relicId) const;

    /// The type that the relic screen last showed. It is not saved.
    int GetShowRelicType() const { return m_showRelicType; }
    void SetShowRelicType(int relicType) { m_showRelicType = relicType; }

private:
    void MapJson(JsonFields& fields) override;
    void ResetRecords() override;
    void CheckRecords() const override;
    void CollectAdditions() override;

    OrderedMap<int, int> m_levels;
    std::vector<int> m_wearRelic;
    int m_showRelicType = 0;
};

}

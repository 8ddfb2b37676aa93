#pragma once

#include "Game/Data/GameData.h"
#include "Game/Data/Types/PropType.h"

namespace Game::inline Data
{

/// What one source adds to the hero's stats: percentage points of a percentage stat, else an amount.
using PropAdditions = OrderedMap<PropType, double>;

/// A store that raises the hero's stats. It keeps a record for each row of its table, and what they add up to.
class GrowthInfo : public GameData
{
public:
    void Initialize() override;

    /// A row that the text lacks keeps its new-player value. Throws for a value of the wrong kind, and for an id or
    /// index that the tables do not know.
    void Deserialize(const JsonData& data) override;

    /// As of the last rebuild.
    const PropAdditions& GetAllAddition() const { return m_addition; }
    const PropAdditions& GetAllPropDic() const { return m_addition; }
    double GetAddition(PropType type) const { return m_addition.Contains(type) ? m_addition.At(type) : 0; }

    /// Rebuilds the additions. The hero's stats follow at the next "PropChange".
    void UpdateAddition();

protected:
    /// Makes every record anew, as it is before the player has anything.
    virtual void ResetRecords() = 0;

    /// Throws unless every id and index that was read is one of the tables'.
    virtual void CheckRecords() const {}

    /// Tells AddProp everything that the store adds.
    virtual void CollectAdditions() = 0;
    void AddProp(PropType type, double value) { m_addition.FindOrAdd(type) += value; }
    void AddProp(int type, double value) { AddProp(static_cast<PropType>(type), value); }

    /// Rebuilds the additions and has the hero's stats recomputed.
    void PublishAdditions();

private:
    PropAdditions m_addition;
};

}

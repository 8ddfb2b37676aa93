#pragma once

#include "Game/Data/Growth/GrowthInfo.h"

#include <array>

namespace Game::inline Data
{

/// Folds every source of growth into the hero's stats. Between two refreshes they stand still, so a query is a few
/// reads of one array; neither a query nor a refresh allocates.
class HeroPropInfo
{
public:
    /// Needs the tables.
    HeroPropInfo();

    /// Takes up the levels bought with gold, then folds.
    void RefreshHeroProp();
    void RefreshAllProp();

    /// An amount with its markup, a percentage as a fraction (0.15), AtkMarkup and HPMarkup as multipliers (1.2).
    /// A stat without a row is logged and answers 0.
    double GetPropByType(PropType type) const;

    /// The plain sums: percentage points (or the multiplier), and the amount before its markup.
    double GetPropAddRateByType(PropType type) const;
    double GetPropBaseByType(PropType type) const;

    /// One figure for how strong the hero is.
    double GetCombat() const;

private:
    struct Stat
    {
        bool HasRow = false;
        bool Percent = false;
        int Relevancy = 0;  ///< The stat whose rate scales this one.
        int Relevancy2 = 0; ///< The stat whose amount is added afterwards.
        double Base = 0;
        double Rate = 0;
    };

    /// A stat that is bought with gold.
    struct BaseProp
    {
        PropType Type;
        double Initial;
        double PerLevel;
    };

    /// An empty one for a number that is no stat.
    const Stat& StatOf(PropType type) const;
    double FactorOf(const Stat& stat) const;
    void CacheData(const PropAdditions& additions);

    std::vector<BaseProp> m_baseProps;
    PropAdditions m_propDic;
    std::array<Stat, static_cast<size_t>(PropType::ResearchSpeed) + 1> m_stats;
};

}

#pragma once

#include "Game/Views/View.h"

namespace Game::inline Views
{

/// What the hero has gathered since the last claim.
struct OfflineRewardViewData : UIData
{
    int OffLineMin = 0;
    int GearEventCount = 0; ///< The rolls for gear, of which not all succeed.
    int OffLineLevelId = 0;
    double GoldCount = 0;
    OrderedMap<int, int> GrearDic; ///< Copies by gear id.
    Action OnTargetViewClosed;     ///< Runs when the ad bonus has been paid.

    /// As of now, with its gear newly rolled.
    static OfflineRewardViewData Gather();

    /// A share of it, with the gear rounded up.
    OfflineRewardViewData Times(double rate) const;

    /// Fills the kit's IdleLoot.
    Binding Loot() const;

    /// The gold flies from `goldOrigin`.
    void Grant(Vec2 goldOrigin) const;
};

/// Since the last claim; below 0 when the clock has been set back.
double IdleSeconds();

}

#pragma once

#include "Game/Views/View.h"

#include <optional>

namespace Game::inline Views
{

/// An invisible sheet above every screen, across which gold and gems fly to the counters of the screen in front.
/// Positions are world positions.
class CollectRewardFlyView : public UIView
{
public:
    void FlyCoin(Vec2 originPos, bool more);
    void FlyDiamond(Vec2 originPos, bool more);

    Vec2 GetTargetGoldPos() const;
    Vec2 GetTargetDiamondPos() const;

private:
    std::optional<Vec2> BendFrom(Vec2 originPos, std::string_view bend) const;
    Vec2 TargetPos(std::string_view main, std::string_view shop, std::string_view activityCenter) const;
};

}

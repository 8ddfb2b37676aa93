/*
 * Sends gold and gem icons from a world position to the matching counter. Each flight picks its
 * target by the screens that are open and may bend round a point, then hands both to the shared
 * flying effect. The targets, bend points and icons are children of this view, found by name.
 */
#include "Game/Views/Rewards/CollectRewardFlyView.h"

#include "Game/Utility/FlyEffects.h"

namespace Game::inline Views
{

DORVO_COMPONENT(CollectRewardFlyView);

void CollectRewardFlyView::FlyCoin(Vec2 originPos, bool more)
{
    // The last sibling is drawn over the others, so the icons pass in front of views opened since
    // the last flight.
    Node().SetAsLastSibling();
    CommonUtils::FlyWithPrefab(Node(), {}, Child("Gold"), GetTargetGoldPos(), originPos, more, 1, ResourceType::Gold,
                               BendFrom(originPos, "GoldBend"));
}

void CollectRewardFlyView::FlyDiamond(Vec2 originPos, bool more)
{
    Node().SetAsLastSibling();
    CommonUtils::FlyWithPrefab(Node(), {}, Child("Diamond"), GetTargetDiamondPos(), originPos, more, 1,
                               ResourceType::Gem, BendFrom(originPos, "DiamondBend"));
}

std::optional<Vec2> CollectRewardFlyView::BendFrom(Vec2 originPos, std::string_view bend) const
{
    // A pop-up's title stands at the top of the screen, between its body and the counters: icons that rise from
    // below it go round.
    const Vec2 through = Child(bend).WorldPosition();
    // With the bend point at y = 3, a start at y = 1 goes through it, while a start at 3 or higher
    // gets no bend.
    return originPos.y < through.y ? std::optional(through) : std::nullopt;
}

Vec2 CollectRewardFlyView::GetTargetGoldPos() const
{
    return TargetPos("MainGoldTarget", "ShopGoldTarget", "ActivityCenterGoldTarget");
}

Vec2 CollectRewardFlyView::GetTargetDiamondPos() const
{
    return TargetPos("MainDiamondTarge", "ShopDiamondTarge", "ActivityCenterDiamondTarge");
}

Vec2 CollectRewardFlyView::TargetPos(std::string_view main, std::string_view shop,
                                     std::string_view activityCenter) const
{
    // The shop is asked first, so its counter wins when both it and the activity center are open.
    if (Screens().GetOpenedViewByName("ShopView"))
        return Child(shop).WorldPosition();
    return Child(Screens().GetOpenedViewByName("ActivityCenterView") ? activityCenter : main).WorldPosition();
}

}

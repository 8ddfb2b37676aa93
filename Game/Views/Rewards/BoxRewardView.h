#pragma once

#include "Game/Views/Rewards/RewardPopup.h"

namespace Game::inline Views
{

struct BoxRewardViewData : UIData
{
    int BoxId; ///< A row of "assets".
    Action Exitback;
    int ReportType; ///< The GainSource of what it holds.
    /// What the box held, given to the player when it was opened (CommonUtils::OpenBox).
    std::vector<Reward> Items;

    BoxRewardViewData(int boxId, std::vector<Reward> items, Action exitback, int reportType)
        : BoxId(boxId), Exitback(std::move(exitback)), ReportType(reportType), Items(std::move(items))
    {}
};

/// Shows a box that was opened and what it held. The items are the player's before it shows, so a pop-up that is
/// never seen loses nothing.
class BoxRewardView : public RewardPopup
{
    void OnViewOpenAnimationBegin() override;
};

}

#pragma once

#include "Game/Views/Rewards/RewardPopup.h"

namespace Game::inline Views
{

struct BoxRewardViewData : UIData
{
    int BoxId; ///< A row of "assets".
    Action Exitback;
    int ReportType; ///< The GainSource of what it holds.

    BoxRewardViewData(int boxId, Action exitback, int reportType)
        : BoxId(boxId), Exitback(std::move(exitback)), ReportType(reportType)
    {}
};

/// Opens a box and lists what it held. The items are the player's as soon as it shows.
class BoxRewardView : public RewardPopup
{
    void OnViewOpenAnimationBegin() override;
};

}

/*
 * Ties the shared upgrade results screen to partners through their reward type and store.
 */
#pragma once

#include "Game/Views/Items/UpShowView.h"

namespace Game::inline Views
{

/// The results of upgrading partners.
class PartnerUpShowView : public UpShowView
{
public:
    PartnerUpShowView() : UpShowView(RewardType::Partner) {}

private:
    const ItemInfo& Store() const override;
};

}

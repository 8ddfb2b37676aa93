/*
 * Fits the general upgrade results view to gear, by reward type and store.
 */
#pragma once

#include "Game/Views/Items/UpShowView.h"

namespace Game::inline Views
{

/// The results of upgrading gear.
class GearUpShowView : public UpShowView
{
public:
    GearUpShowView() : UpShowView(RewardType::Gear) {}

private:
    const ItemInfo& Store() const override;
};

}

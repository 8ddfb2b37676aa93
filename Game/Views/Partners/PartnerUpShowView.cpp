/*
 * Hands the shared upgrade results screen the player's partner store, through a read-only
 * reference.
 */
#include "Game/Views/Partners/PartnerUpShowView.h"

#include "Game/Data/GameDataManager.h"
#include "Game/Data/Items/PartnerInfo.h"

namespace Game::inline Views
{

DORVO_COMPONENT(PartnerUpShowView);

const ItemInfo& PartnerUpShowView::Store() const
{
    return *Player().PartnerInfo;
}

}

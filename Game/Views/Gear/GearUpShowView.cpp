/*
 * Supplies the player's gear data as the item store of the base view.
 */
#include "Game/Views/Gear/GearUpShowView.h"

#include "Game/Data/GameDataManager.h"
#include "Game/Data/Items/GearInfo.h"

namespace Game::inline Views
{

DORVO_COMPONENT(GearUpShowView);

const ItemInfo& GearUpShowView::Store() const
{
    return *Player().GearInfo;
}

}

/*
 * Gives the shared results screen the player's skill store to read from.
 */
#include "Game/Views/Skills/SkillUpShowView.h"

#include "Game/Data/GameDataManager.h"
#include "Game/Data/Items/SkillInfo.h"

namespace Game::inline Views
{

DORVO_COMPONENT(SkillUpShowView);

const ItemInfo& SkillUpShowView::Store() const
{
    return *Player().SkillInfo;
}

}

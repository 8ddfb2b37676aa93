#include "Game/Utility/RewardPopups.h"

#include "Game/Data/GameDataManager.h"

namespace Game::inline Utility
{

void RewardPopups::ShowNewItems()
{
    // TODO(NewItemView): while Player().GetNewItems() has a next one, open it with this step as Exitback and return
    Player().ClearNewItems();
    ShowRewardList();
}

void RewardPopups::ShowRewardList()
{
    // TODO(MoreRewardView): unless Rewards is empty, open it with no title and ShowBoxes as Exitback, and return
    ShowBoxes();
}

void RewardPopups::ShowBoxes()
{
    // TODO(BoxRewardView): while ChestList has a next one, open it (GainSource::None, this step as Exitback) and return
    ShowHeroes();
}

void RewardPopups::ShowHeroes()
{
    // TODO(RoleGetView): while RoleList has a next one, open it with this step as Exitback and return
    Destroy(this);
}

}

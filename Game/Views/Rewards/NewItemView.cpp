/*
 * Presents first-time items one card at a time. ShowNewItems empties the player's list and
 * requests a card for each id; as these pop-ups take turns, the requests queue up rather than
 * replace one another. Each card tells the guide when its opening animation has ended.
 */
#include "Game/Views/Rewards/NewItemView.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/ItemUtils.h"

namespace Game::inline Views
{

DORVO_COMPONENT(NewItemView);

void NewItemView::OnViewOpenAnimationBegin()
{
    const AssetsConfig& asset = *Tables().GetAsset(Begin<NewItemData>().Id);
    RefreshView(Bind()
                    .Control("Grid")
                    .Item(ItemUtils::BuildData(static_cast<RewardType>(asset.Type), asset.Id, 1))
                    .Text("NameTxt", asset.Name)
                    .Text("QualityTxt", Player().GetQualityName(asset.Quality))
                    .Tint(Player().GetQualityColor(asset.Quality)));
}

void NewItemView::OnViewOpenAnimationEnd()
{
    Events().Broadcast(GameDataEvents::VIEW_FINISHED_FOR_GUIDE, this);
}

void ShowNewItems(const Action& then)
{
    // Taken at once, so that a grant that overlaps this one neither repeats them nor has its own cleared.
    const std::vector<int> ids = Player().GetNewItems();
    Player().ClearNewItems();
    // With no card to carry it, the callback has to run here, or the chain would stop.
    if (ids.empty())
        then();
    for (const int id : ids)
        Screens().OpenView<NewItemView>(NewItemData(id, id == ids.back() ? then : Action()));
}

}

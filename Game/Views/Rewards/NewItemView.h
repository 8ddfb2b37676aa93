#pragma once

#include "Game/Views/Rewards/RewardPopup.h"

namespace Game::inline Views
{

struct NewItemData : UIData
{
    int Id; ///< A row of "assets".
    Action Exitback;

    explicit NewItemData(int id, Action exitBack = {}) : Id(id), Exitback(std::move(exitBack)) {}
};

/// The card of an item that the player has obtained for the first time.
class NewItemView : public RewardPopup
{
    void OnViewOpenAnimationBegin() override;
    void OnViewOpenAnimationEnd() override;
};

/// Takes the items that the player has not been shown yet, and shows a card for each. `then` runs after the last, or
/// inside this call when there is none.
void ShowNewItems(const Action& then = {});

}

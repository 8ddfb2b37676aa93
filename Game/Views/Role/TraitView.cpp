/*
 * Lists the player's trait slots, lets a tap keep or release a slot, and re-rolls the traits for
 * coins. RefreshTraitView draws the page from TraitInfo. The tap and re-roll handlers change the
 * data without drawing, and the page follows through the two subscribed events. A re-roll may pass
 * through a question box first, so Reroll tests again whether it is possible.
 */
#include "Game/Views/Role/TraitView.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Game/Data/Traits/TraitInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/BigNumbers.h"
#include "Game/Utility/ItemUtils.h"
#include "Game/Views/Common/MsgBoxView.h"
#include "Game/Views/Common/MsgPopView.h"

namespace Game::inline Views
{
namespace
{

constexpr int TraitCoinPackage = 8005;
constexpr int ShownKinds = 2;

// A slot is in one of three states: still locked with a number of rolls to go, open but empty, or
// holding a trait. Slots count from 1.
Binding SlotRow(int slot)
{
    const TraitInfo& traits = *Player().TraitInfo;
    const int rollsLeft = traits.GetWillUnLockCount(slot);
    const bool kept = traits.GetTraitPlayerLockByIndex(slot);

    Binding row;
    row.Image("BgBtn", kept ? "ui_bg_07a" : "ui_bg_07")
        .Show("_LockGameObj", rollsLeft > 0)
        .Text("_LockTxt", rollsLeft > 0 ? Word("TraitItemUnLock", rollsLeft) : "");
    // Trait id 0 marks an empty slot, which has no stat to look up, so the row must return before
    // GetProp. The texts are set to empty explicitly, so a row redrawn in place does not keep its
    // former trait.
    if (rollsLeft > 0 || traits.GetTraitIdByIndex(slot) == 0)
        return row.Text("_DesTxt", "").Text("_QualityTxt", "").Image("_PlayerLockImg", "Gk_000");

    const std::string& stat = Tables().GetProp(traits.GetTraitPropTypeByIndex(slot))->Name;
    // The bonus is already a percentage: 5 prints as 5%, without the factor of 100.
    return row.Text("_DesTxt", Format("{0}{1} {2}%", stat, Word("Add"), traits.GetTraitPropAddByIndex(slot)))
        .Text("_QualityTxt", traits.GetTraitLetterByIndex(slot))
        .Tint(traits.GetTraitLetterColorByIndex(slot))
        .Image("_PlayerLockImg", kept ? "ui_icon_suo" : "ui_icon_suo2");
}

Binding KindCell(int index)
{
    // The cell's index starts at 0 and the kinds at 1, so the first cell shows kind 1.
    return Bind().Image("KindBtn", Tables().GetTraitKind(index + 1)->Icon).Text("_CountTxt", "");
}

void Reroll()
{
    // Asked again, as the question box may have come between.
    if (!Player().TraitInfo->CanChange())
        return;
    // Reached after the test above, so the success message does not appear for a refused re-roll.
    Player().TraitInfo->RandomTrait(false);
    ShowToast(Word("ChangeSuccess"));
}

}

DORVO_COMPONENT(TraitView);

void TraitView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewChangeBtnClicked);
    DORVO_HANDLER(handlers, OnViewTraitVScrollRectBgBtnClicked);
    DORVO_HANDLER(handlers, OnViewTraitKindHScrollRectKindBtnClicked);
}

void TraitView::OnViewOpenAnimationBegin()
{
    SubscribeView(GameDataEvents::GAME_DATA_CHANGED, {this, &TraitView::OnTraitsChanged});
    SubscribeView(GameDataEvents::TRAIT_CHANGED, {this, &TraitView::OnTraitsChanged});
    RefreshTraitView(true);
}

void TraitView::OnViewOpenAnimationEnd()
{
    Events().Broadcast(GameDataEvents::VIEW_FINISHED_FOR_GUIDE, this);
}

void TraitView::RefreshTraitView(bool animation)
{
    TraitInfo& traits = *Player().TraitInfo;
    // Runs before the rows are built, so they are drawn from the traits as this call leaves them.
    traits.UpdateAddition();

    const double coins = Player().GetRes(ResourceType::TraitCoin);
    const int price = traits.GetTraitRandomCost();
    const std::string coinIcon = ItemUtils::GetResourceIcon(static_cast<int>(ResourceType::TraitCoin));
    // The first list is given the keys of the cost table, so SlotRow receives a slot number. The
    // second is given a count, so KindCell receives a position.
    RefreshView(Bind()
                    .List("TraitVScrollRect", Tables().GetTraitCostConfig().Keys(), SlotRow)
                    .Animated(animation)
                    .InPlace(!animation)
                    .List("TraitKindHScrollRect", ShownKinds, KindCell)
                    .Animated(animation)
                    .InPlace(!animation)
                    .Text("_ResTxt", CommonUtils::DoubleToString(coins))
                    .Text("_CountTxt", CommonUtils::DoubleToString(price))
                    .Image("_ResImg", coinIcon)
                    .Image("_TotalResImg", coinIcon)
                    .Button("ChangeBtn")
                    .Gray(!traits.CanChange()));
    // Having exactly the price does not bring up the package. The test is repeated on each
    // refresh, including those set off by events.
    if (coins < price)
        Player().ShopDataInfo->LimitPackage(-1, TraitCoinPackage);
}

void TraitView::OnViewChangeBtnClicked()
{
    // The question is put when a re-roll is possible and HaveAdvancedAndUnPlayerLock reports true.
    // Otherwise Reroll runs at once, and it returns without a message if no change is possible.
    if (Player().TraitInfo->CanChange() && Player().TraitInfo->HaveAdvancedAndUnPlayerLock())
        Screens().OpenView<MsgBoxView>(MsgBoxViewData(Word("TraitChangeSure"), "", [] { Reroll(); }, "", [] {}));
    else
        Reroll();
}

void TraitView::OnViewTraitVScrollRectBgBtnClicked(int index)
{
    // Row 0 is slot 1. The result tells the new state, true for locked, and picks the message.
    ShowToast(Word(Player().TraitInfo->SetPlayerLock(index + 1) ? "LockSuccess" : "UnlockSuccess"));
}

void TraitView::OnViewTraitKindHScrollRectKindBtnClicked()
{
    ShowToast(Word("ComeSoon"));
}

}

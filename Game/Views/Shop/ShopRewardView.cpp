/*
 * Shows the rewards of a summon and lets the player summon on the same line again. The list is
 * sized and the buttons are bound as the opening animation begins; the rewards are filled in, and
 * the buttons begin to work, once the view has opened. A new summon closes this view first, and
 * its draw then opens the view again with new data.
 */
#include "Game/Views/Shop/ShopRewardView.h"

#include "Engine/UI/Layout/GridLayoutGroup.h"
#include "Framework/Runtime/Audio/AudioManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Shops/ShopInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/ItemUtils.h"
#include "Game/Views/Rewards/RewardViewData.h"

namespace Game::inline Views
{

DORVO_COMPONENT(ShopRewardView);

void ShopRewardView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewSummonBtnClicked);
    DORVO_HANDLER(handlers, OnViewMostSummonBtnClicked);
}

void ShopRewardView::OnViewInitialized()
{
    m_list = Child("RewardVScrollRect");
    // Stored before FitList first changes the size, because FitList needs the original height as
    // its upper limit.
    m_fullListSize = m_list->Size();
}

void ShopRewardView::OnViewOpenAnimationBegin()
{
    const auto data = DataAs<RewardViewData>();
    // Without data the list is sized for zero rewards.
    FitList(data ? static_cast<int>(data->Rewards.size()) : 0);

    const std::string gem = ItemUtils::GetResourceIcon(static_cast<int>(ResourceType::Gem));
    Binding buttons;
    buttons.Text("SummonTxt", Summons::Normal.Caption()).Text("CostCountTxt", Summons::Normal.Price());
    buttons.Image("IconImg", gem).Button("SummonBtn").Gray(!Summons::Normal.IsAffordable());
    buttons.Text("MostSummonTxt", Summons::Full.Caption()).Text("MostCountTxt", Summons::Full.Price());
    buttons.Image("MostIconImg", gem).Button("MostSummonBtn").Gray(!Summons::Full.IsAffordable());
    RefreshView(buttons);
}

void ShopRewardView::OnViewOpened()
{
    m_canSummon = true;
    Audio().PlaySound("etfx_get_item");
    if (const auto data = DataAs<RewardViewData>())
    {
        const auto cell = [](const Reward& reward) { return ItemUtils::BuildData(reward, true); };
        RefreshView(Bind().List("RewardVScrollRect", data->Rewards, cell));
    }
    Events().Broadcast(GameDataEvents::VIEW_FINISHED_FOR_GUIDE, this);
}

void ShopRewardView::OnViewClosed()
{
    UIView::OnViewClosed();
    RefreshView(Bind().Control("RewardVScrollRect"));
}

void ShopRewardView::SummonAgain(const Summons::GemSummon& summon)
{
    // The exchange reads the flag and clears it in one step, so a second tap finds false and
    // cannot pay for another summon.
    if (!std::exchange(m_canSummon, false))
        return;
    Close();
    // The open type is the line that Summons::Draw stored before it showed these rewards.
    Summons::SummonForGems(Player().ShopInfo->GetOpenType(), summon);
}

void ShopRewardView::FitList(int count)
{
    const auto grid = m_list->GetComponentInChildren<GridLayoutGroup>(Inactive::Include);
    // The height follows the content up to the full size: with a full height of 600, rows that
    // need 250 give 250, and rows that need 900 give 600.
    m_list->SetSize({m_fullListSize.x, std::min(m_fullListSize.y, grid->LengthFor(AxisY, count))});
}

}

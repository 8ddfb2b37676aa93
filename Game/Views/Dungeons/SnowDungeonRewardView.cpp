/*
 * Shows the damage and rewards it was opened with, and on the sure button runs the exit callback
 * from the same data before it closes.
 */
#include "Game/Views/Dungeons/SnowDungeonRewardView.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Utility/BigNumbers.h"
#include "Game/Utility/ItemUtils.h"

namespace Game::inline Views
{

DORVO_COMPONENT(SnowDungeonRewardView);

void SnowDungeonRewardView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewSureBtnClicked);
}

void SnowDungeonRewardView::OnViewOpenAnimationBegin()
{
    const auto data = DataAs<SnowDungeonRewardViewData>();
    const auto cell = [](const Reward& reward) { return ItemUtils::BuildData(reward, true); };
    RefreshView(Bind()
                    .Text("DamageTxt", Word("CurRecord") + CommonUtils::DoubleToString(data->Damage))
                    .List("RewardVScrollRect", data->Reward, cell));
}

void SnowDungeonRewardView::OnViewSureBtnClicked()
{
    // The callback is moved out before it is called, so it runs once however often the button is
    // tapped.
    std::exchange(DataAs<SnowDungeonRewardViewData>()->Exitback, {})();
    Close();
}

}

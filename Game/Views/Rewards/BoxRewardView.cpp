/*
 * Fills the pop-up of an opened box with the box's name and icon and a cell for each reward in its
 * data, after Begin has noted the callback that the base class runs on closing.
 */
#include "Game/Views/Rewards/BoxRewardView.h"

#include "Framework/Runtime/Audio/AudioManager.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Utility/ItemUtils.h"

namespace Game::inline Views
{

DORVO_COMPONENT(BoxRewardView);

void BoxRewardView::OnViewOpenAnimationBegin()
{
    const auto& data = Begin<BoxRewardViewData>();
    Audio().PlaySound("etfx_get_item");

    const AssetsConfig& box = *Tables().GetAsset(data.BoxId);
    const auto cell = [](const Reward& reward) { return ItemUtils::BuildData(reward, true); };
    RefreshView(
        Bind().Text("TitleTxt", box.Name).Image("BoxImg", box.Icon).List("RewardVScrollRect", data.Items, cell));
}

}

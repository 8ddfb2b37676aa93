/*
 * Shows the rewards of a grant as cells, in a plain grid when they are few and in a scrolling list
 * otherwise. On closing, gold and gems among them fly to their counters before the base class runs
 * the callback.
 */
#include "Game/Views/Rewards/MoreRewardView.h"

#include "Framework/Runtime/Audio/AudioManager.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Utility/ItemUtils.h"

namespace Game::inline Views
{
namespace
{

constexpr size_t MostInOneRow = 5;

}

DORVO_COMPONENT(MoreRewardView);

MoreRewardViewData::MoreRewardViewData(std::vector<Reward> rewards, Action exitback, std::string title)
    : Rewards(std::move(rewards)), Exitback(std::move(exitback)),
      Title(title.empty() ? std::string(Word("MoreRewardView_TitleImg_Txt")) : std::move(title))
{}

void MoreRewardView::OnViewOpenAnimationBegin()
{
    const auto& data = Begin<MoreRewardViewData>();
    Audio().PlaySound("etfx_get_item");

    // Five rewards still fit the plain grid; a sixth switches to the list.
    const bool scrolls = data.Rewards.size() > MostInOneRow;
    const auto cell = [](const Reward& reward) { return ItemUtils::BuildData(reward, true); };
    RefreshView(Bind()
                    .Text("TitleTxt", data.Title)
                    .Show("ListGameObj", scrolls)
                    .List(scrolls ? "RewardVScrollRect" : "ItemGrid", data.Rewards, cell));
}

void MoreRewardView::OnViewCloseAnimationBegin()
{
    // The list lends its position as the start of the flight, even when the plain grid held the
    // cells.
    FlyToCounters(DataAs<MoreRewardViewData>()->Rewards, Child("RewardVScrollRect"));
    RefreshView(Bind().Control("ItemGrid").Control("RewardVScrollRect"));
}

}

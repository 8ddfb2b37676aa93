/*
 * Shows resource amounts with a title and a line of text. The amounts arrive as a map and are
 * turned into ordinary rewards, which serve both the grid here and the flight to the counters on
 * closing.
 */
#include "Game/Views/Rewards/ResourcesRewardView.h"

#include "Framework/Runtime/Audio/AudioManager.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Utility/BigNumbers.h"
#include "Game/Utility/ItemUtils.h"

namespace Game::inline Views
{

DORVO_COMPONENT(ResourcesRewardView);

// Each text falls back by itself, so a caller may give a title and still get the usual content
// line.
ResourcesRewardViewData::ResourcesRewardViewData(OrderedMap<ResourceType, double> rewarads, Action exitback,
                                                 std::string title, std::string content)
    : Rewarads(std::move(rewarads)), Exitback(std::move(exitback)),
      Title(title.empty() ? std::string(Word("PassDungeonReward")) : std::move(title)),
      Content(content.empty() ? std::string(Word("PassDungeonGetReward")) : std::move(content))
{}

void ResourcesRewardView::OnViewOpenAnimationBegin()
{
    const auto& data = Begin<ResourcesRewardViewData>();
    Audio().PlaySound("etfx_get_item");

    const auto cell = [](const Reward& reward) {
        // Here the reward's Id is the number of a ResourceType, as set in Rewards(), and not a row
        // of "assets".
        return Bind()
            .Image("IconImg", ItemUtils::GetResourceIcon(reward.Id))
            .Text("IconTxt", CommonUtils::DoubleToString(reward.Count));
    };
    RefreshView(Bind().Text("TitleTxt", data.Title).Text("TipsTxt", data.Content).Grid("Grid", Rewards(), cell));
}

// Built anew from the view's data on each call, in the map's order, so there is no second copy to
// keep in step.
std::vector<Reward> ResourcesRewardView::Rewards() const
{
    std::vector<Reward> rewards;
    for (const auto& [resource, amount] : DataAs<ResourcesRewardViewData>()->Rewarads)
        rewards.push_back({RewardType::Resource, static_cast<int>(resource), amount});
    return rewards;
}

}

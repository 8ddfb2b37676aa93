/*
 * Holds what the reward pop-ups share: the confirm button, the flight of gold and gems, and the
 * callback on closing.
 */
#include "Game/Views/Rewards/RewardPopup.h"

#include "Game/Utility/FlyEffects.h"

#include <algorithm>

namespace Game::inline Views
{

void RewardPopup::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewSureBtnClicked);
}

void RewardPopup::FlyToCounters(const std::vector<Reward>& rewards, const SceneObject& origin)
{
    // Whether a resource is present is all that counts, so two gold rewards still make one flight.
    const auto holds = [&](ResourceType resource) {
        return std::ranges::any_of(rewards, [resource](const Reward& reward) {
            return reward.Type == RewardType::Resource && reward.Id == static_cast<int>(resource);
        });
    };
    if (holds(ResourceType::Gold))
        CommonUtils::TopFlyGold(origin.WorldPosition(), true);
    if (holds(ResourceType::Gem))
        CommonUtils::TopFlyDiamond(origin.WorldPosition(), true);
}

void RewardPopup::OnViewClosed()
{
    UIView::OnViewClosed();
    // Emptied before it is called, so a callback that opens this pop-up again cannot have its new
    // callback wiped.
    std::exchange(m_exitback, {})();
}

}

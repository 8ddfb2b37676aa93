/*
 * Offers Rate times the idle reward for watching an ad. The data handed over by the opening screen
 * is only read, so the full reward can still be claimed there.
 */
#include "Game/Views/Idle/OfflineVideoRewardView.h"

#include "Engine/Core/Clock.h"
#include "Game/Ad/AdManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Progress/LevelInfo.h"

namespace Game::inline Views
{
namespace
{

constexpr int AdPlacement = 1;

}

DORVO_COMPONENT(OfflineVideoRewardView);

void OfflineVideoRewardView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewVideoSureBtnClicked);
}

void OfflineVideoRewardView::OnViewOpenAnimationBegin()
{
    m_paid = false;
    RefreshView(DataAs<OfflineRewardViewData>()->Times(Rate).Loot());
}

void OfflineVideoRewardView::OnViewVideoSureBtnClicked()
{
    // Only looks at the flag: an ad that was broken off pays nothing, and the player may start
    // another.
    if (!m_paid)
        Ads().ShowRewardedAd({this, &OfflineVideoRewardView::OnAdFinished}, AdPlacement);
}

void OfflineVideoRewardView::OnAdFinished(bool earned)
{
    if (!earned || std::exchange(m_paid, true))
        return;
    const auto data = DataAs<OfflineRewardViewData>();
    // Must come before OnTargetViewClosed, which redraws the opening screen and there reads this
    // time to decide whether the ad button is gray.
    Player().LevelInfo->SetLastOffLineVideoTime(Now().ToFileTime());
    data->Times(Rate).Grant(Child("Gold").WorldPosition());
    data->OnTargetViewClosed();
    Close();
}

}

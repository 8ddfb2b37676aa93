/*
 * Shows rewarded ads and does the bookkeeping for those watched. Startup creates the adapter and
 * loads the stored count; a request then goes through the adapter, and its result comes back to a
 * lambda that counts first and then tells the caller. Players who bought the ad-free item skip the
 * ad and get the reward at once.
 */
#include "Game/Ad/AdManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Host/Preferences.h"
#include "Framework/Runtime/EventBus.h"
#include "Game/Ad/AdAdapter.h"
#include "Game/Data/Blessings/BlessInfo.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Quests/QuestInfo.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Game/DataReport/DataReportManager.h"
#include "Game/GameDataEvents.h"

namespace Game::inline Ad
{
namespace
{

bool IsAdFree()
{
    return Player().ShopDataInfo->GetShopBuyCount(ShopDataInfo::AdFree) > 0;
}

void CountForThePlayer()
{
    Player().BlessInfo->AddAdCount();

    Player().QuestInfo->QuestAdd(QuestActiveId::WatchAds, 1);
}

void OnStarted(int customCode, const std::string& /*adUid*/, int /*errCode*/, const std::string& /*errMsg*/)
{
    if (customCode == 0)
        DataReportManager::Instance()->ReportData(DataReportEvents::RewardedStart);
}

}

Task<> AdManager::Startup()
{
    m_adapter = New<AndroidAdAdapter>();
    m_adapter->Initialize();
    Events().Broadcast(GameDataEvents::LOADING_CHANGED, 0.9F);
    m_adViewedCount = Preferences::Get().GetInt(SAVE_KEY, 0);
    co_return;
}

void AdManager::ShowRewardedAd(Callback<bool> callback, int /*sceneType*/)
{
    // An ad-free player still advances the blessing and quest counts, but sends no ad reports and
    // leaves the stored count of viewed ads alone.
    if (IsAdFree())
    {
        CountForThePlayer();
        callback(true);
        return;
    }
    // The callback is captured by copy, because the answer may come long after this method has
    // returned.
    const auto onResult = [this, callback](bool earned) {
        if (earned)
            Guarded([this] { OnWatched(); }); // The reward is due whatever becomes of the counting.
        callback(earned);
    };
    if (m_adapter)
        m_adapter->ShowRewardedAd(Unowned{&OnStarted}, {this, onResult});
}

Task<bool> AdManager::ShowRewardedAdAsync()
{
    // The completion is shared between the callback and the task: setting the result in one
    // finishes the other.
    const Completion<bool> completion;
    ShowRewardedAd({this, [completion](bool earned) { completion.TrySetResult(earned); }}, 0);
    return completion.GetTask();
}

void AdManager::OnWatched()
{
    DataReportManager& reports = *DataReportManager::Instance();
    reports.ReportData(DataReportEvents::RewardedClosed);
    CountForThePlayer();

    // Adding 1.0 makes the sum a double, so it cannot overflow an int before ToInt converts it.
    m_adViewedCount = ToInt(m_adViewedCount + 1.0);
    Preferences::Get().SetInt(SAVE_KEY, m_adViewedCount);
    Preferences::Get().Save();
    // Only an exact match reports: with entries for 5 and 10, say, the counts 6 to 9 would send
    // nothing.
    if (const std::string* milestone = DataReportEvents::Watcheds.Find(m_adViewedCount))
        reports.ReportData(*milestone);
}

}

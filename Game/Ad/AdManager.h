#pragma once

#include "Engine/Core/Callback.h"
#include "Framework/Runtime/GameModule.h"
#include "Game/Namespaces.h"

namespace Game::inline Ad
{

class IAdAdapter;

/// Shows rewarded ads and counts them. Who owns the ad-free package earns the reward without watching.
class AdManager : public SingletonGameModule<AdManager>
{
public:
    Task<> Startup() override;
    Task<> Shutdown() override { co_return; }

    /// `callback` is told whether the reward was earned, maybe inside this call. `sceneType` names the call site.
    void ShowRewardedAd(Callback<bool> callback, int sceneType);
    Task<bool> ShowRewardedAdAsync();

private:
    static constexpr std::string_view SAVE_KEY = "AD_VIEWED_COUNT";

    void OnWatched();

    Ref<IAdAdapter> m_adapter;
    int m_adViewedCount = 0;
};

inline AdManager& Ads()
{
    return *AdManager::Instance();
}

}

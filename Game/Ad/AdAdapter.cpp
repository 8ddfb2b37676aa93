/*
 * Connects a rewarded ad request with the host's answer. Initialize must run first: it creates the
 * message receiver and points it back at the adapter. ShowRewardedAd then keeps the result
 * callback, which the host's message later reaches through that receiver.
 */
#include "Game/Ad/AdAdapter.h"

#include "Engine/Scene/HandlerTable.h"
#include "Game/Utility/HostReceiver.h"

namespace Game::inline Ad
{

void HostAdAdapter::ShowRewardedAd(StartCallback callback, Callback<bool> resultCallback)
{
    callback(0, "0", 0, "");
    // Stored before the ad starts, so that even an immediate answer finds it.
    m_rewardAdCallback = std::move(resultCallback);
    StartAd();
}

void AdCallbacks::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnRewardAdGetRewardCallback);
}

void AdCallbacks::OnRewardAdGetRewardCallback(const std::string& message)
{
    if (Adapter)
        Adapter->OnRewardAdCallback(message.empty());
}

void AndroidAdAdapter::Initialize()
{
    m_callbacks = HostReceiver<AndroidAdCallbacks>("[AndroidAdCallbacks]");
    m_callbacks->Adapter = this;
    m_bridge = HostBridge::Get().Create("com.bridge.ad.AdManager");
}

void IOSAdAdapter::Initialize()
{
    m_callbacks = HostReceiver<IOSAdCallbacks>("[IOSAdCallbacks]");
    m_callbacks->Adapter = this;
}

}

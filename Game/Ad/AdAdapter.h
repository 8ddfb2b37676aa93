#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Host/HostBridge.h"
#include "Engine/Scene/Component.h"
#include "Game/Namespaces.h"

namespace Game::inline Ad
{

class IAdAdapter : public Object
{
public:
    /// Takes a custom code, the ad's id, an error code and an error message.
    using StartCallback = Callback<int, const std::string&, int, const std::string&>;

    virtual void Initialize() = 0;

    /// `resultCallback` is told whether the reward was earned.
    virtual void ShowRewardedAd(StartCallback callback, Callback<bool> resultCallback) = 0;
};

/// An ad player that answers by message. A request replaces one that still waits, whose caller is never called back.
class HostAdAdapter : public IAdAdapter
{
public:
    void ShowRewardedAd(StartCallback callback, Callback<bool> resultCallback) override;
    void OnRewardAdCallback(bool ok) { std::exchange(m_rewardAdCallback, {})(ok); }

private:
    virtual void StartAd() = 0;

    Callback<bool> m_rewardAdCallback;
};

/// Forwards the ad player's message.
class AdCallbacks : public Component
{
public:
    Ref<HostAdAdapter> Adapter;

private:
    void RegisterHandlers(HandlerTable& handlers) override;

    /// The empty text means that the reward was earned.
    void OnRewardAdGetRewardCallback(const std::string& message);
};

using AndroidAdCallbacks = AdCallbacks;
using IOSAdCallbacks = AdCallbacks;

class AndroidAdAdapter : public HostAdAdapter
{
public:
    void Initialize() override;

private:
    void StartAd() override { m_bridge->Call("showRewardedAd", {""}); }

    Ref<HostObject> m_bridge;
    Ref<AndroidAdCallbacks> m_callbacks;
};

/// Never installed: this build has no iOS side, so its native entry points are empty.
class IOSAdAdapter : public HostAdAdapter
{
public:
    void Initialize() override;

    static void AdNativeShowRewardedAd(const std::string& /*custom*/) {}
    static void AdNativeSetUserId(const std::string& /*userId*/) {}
    static std::string AdNativeGetRewardedAdUnitId() { return {}; }
    static bool AdNativeIsRewardedAdLoaded() { return false; }

private:
    void StartAd() override { AdNativeShowRewardedAd(""); }

    Ref<IOSAdCallbacks> m_callbacks;
};

}

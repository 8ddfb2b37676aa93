#pragma once

#include "Engine/Host/HostBridge.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"
#include "Game/Purchase/PurchaseItem.h"

namespace Game::inline Purchase
{

class IPurchaseAdapter : public Object
{
public:
    virtual void Initialize() = 0;

    /// True when the store reports the payment as done.
    virtual Task<bool> Purchase(std::string orderId, std::string productName, PurchaseItem purchaseItem) = 0;
};

/// A store that takes one payment at a time, and answers each with one message. Later purchases wait their turn.
class StorePurchaseAdapter : public IPurchaseAdapter
{
public:
    Task<bool> Purchase(std::string orderId, std::string productName, PurchaseItem purchaseItem) override;

    /// A confirmation for another product is ignored.
    void OnInAppProductPurchased(const std::string& productId);
    void OnPurchaseCanceled() { Finish(false); }
    void OnPurchaseFailed() { Finish(false); }

private:
    virtual void StartPayment(const std::string& productId) = 0;
    void Finish(bool paid);

    std::string m_processingOrderId;
    std::string m_processingProductId;
    std::optional<Completion<bool>> m_purchaseResult;
};

/// Forwards the store's messages.
class PurchaseCallbacks : public Component
{
public:
    Ref<StorePurchaseAdapter> Adapter;

private:
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnInAppProductPurchased(const std::string& productId);
    void OnPurchaseCanceled();
    void OnPurchaseFailed();
};

using AndroidPurchaseCallbacks = PurchaseCallbacks;
using IOSPurchaseCallbacks = PurchaseCallbacks;

class AndroidPurchaseAdapter : public StorePurchaseAdapter
{
public:
    void Initialize() override;

private:
    void StartPayment(const std::string& productId) override { m_bridge->Call("purchaseInAppProduct", {productId}); }

    Ref<HostObject> m_bridge;
    Ref<AndroidPurchaseCallbacks> m_callbacks;
};

/// Never installed: this build has no iOS side, so its native entry points are empty.
class IOSPurchaseAdapter : public StorePurchaseAdapter
{
public:
    void Initialize() override;

private:
    void StartPayment(const std::string& productId) override { PurchaseNativePurchaseInAppProduct(productId); }

    static void PurchaseNativeInitialize(const std::string& /*serverUrl*/, const std::string& /*userId*/) {}
    static void PurchaseNativePurchaseInAppProduct(const std::string& /*productId*/) {}

    Ref<IOSPurchaseCallbacks> m_callbacks;
};

}

/*
 * Runs one store payment at a time and turns the store's later message into the result of an
 * awaited call. A purchase starts the payment and suspends; the host's message reaches the
 * callbacks component, which passes it to the adapter, and that completes the waiting task.
 * Initialize has to run before the first purchase, as it sets up the receiver and, on Android, the
 * bridge that payments go through.
 */
#include "Game/Purchase/PurchaseAdapter.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/HandlerTable.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Auth/AuthManager.h"
#include "Game/Net/GameNetManager.h"
#include "Game/Utility/HostReceiver.h"

namespace Game::inline Purchase
{

Task<bool> StorePurchaseAdapter::Purchase(std::string orderId, std::string /*productName*/, PurchaseItem purchaseItem)
{
    // The order id doubles as the busy flag: empty means that no payment is under way.
    if (!m_processingOrderId.empty())
        co_await WaitUntil([this] { return m_processingOrderId.empty(); });
    m_processingOrderId = orderId;
    m_processingProductId = purchaseItem.ProductId;

    // Stored before the store is called, which may answer at once.
    const Task<bool> result = m_purchaseResult.emplace().GetTask();
    // A payment that could not be started brings no message, so it is finished here as unpaid;
    // otherwise the await below would not end.
    if (!Guarded([&] { StartPayment(purchaseItem.ProductId); }))
        Finish(false);
    const bool paid = co_await result;

    m_processingOrderId.clear();
    m_processingProductId.clear();
    co_return paid;
}

void StorePurchaseAdapter::OnInAppProductPurchased(const std::string& productId)
{
    if (productId == m_processingProductId)
        Finish(true);
}

void StorePurchaseAdapter::Finish(bool paid)
{
    // The completion is taken out before it is set, so a second message for the same payment finds
    // none and does nothing.
    if (const auto completion = std::exchange(m_purchaseResult, {}))
        completion->TrySetResult(paid);
}

void PurchaseCallbacks::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnInAppProductPurchased);
    DORVO_HANDLER(handlers, OnPurchaseCanceled);
    DORVO_HANDLER(handlers, OnPurchaseFailed);
}

void PurchaseCallbacks::OnInAppProductPurchased(const std::string& productId)
{
    if (Adapter)
        Adapter->OnInAppProductPurchased(productId);
}

void PurchaseCallbacks::OnPurchaseCanceled()
{
    if (Adapter)
        Adapter->OnPurchaseCanceled();
}

void PurchaseCallbacks::OnPurchaseFailed()
{
    if (Adapter)
        Adapter->OnPurchaseFailed();
}

void AndroidPurchaseAdapter::Initialize()
{
    // The receiver and its adapter are in place before the host is initialized, so that a message
    // sent from then on has somewhere to go.
    m_callbacks = HostReceiver<AndroidPurchaseCallbacks>("[AndroidPurchaseCallbacks]");
    m_callbacks->Adapter = this;
    m_bridge = HostBridge::Get().Create("com.bridge.purchase.PurchaseManager");
    m_bridge->Call("initialize", {GameNetManager::Instance()->GetServerUrl(), AuthManager::Instance()->GetUserId()});
}

void IOSPurchaseAdapter::Initialize()
{
    m_callbacks = HostReceiver<IOSPurchaseCallbacks>("[IOSPurchaseCallbacks]");
    m_callbacks->Adapter = this;
    PurchaseNativeInitialize(GameNetManager::Instance()->GetServerUrl(), AuthManager::Instance()->GetUserId());
}

}

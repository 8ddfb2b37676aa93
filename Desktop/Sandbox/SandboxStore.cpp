/*
 * Acts as the purchase bridge: a purchase request gets its yes or no from a card or from the
 * sandbox's manner, and SettleAsync carries it out. A no is reported as cancelled; a yes is posted
 * to the back end and reported as purchased once the reply says it is paid. "initialize" has to
 * come first, because the payment's URL is built from its argument.
 */
#include "Desktop/Sandbox/SandboxStore.h"

#include "Desktop/Sandbox/Sandbox.h"
#include "Engine/Core/JsonData.h"
#include "Engine/Core/Log.h"
#include "Engine/Net/HttpClient.h"
#include "Game/Net/GameNetManager.h"

namespace Desktop
{
namespace
{

constexpr const char* Receiver = "[AndroidPurchaseCallbacks]";
constexpr double TimeoutSeconds = 10;

}

void SandboxStore::Call(std::string_view method, const std::vector<std::string>& arguments)
{
    if (method == "initialize")
    {
        m_serverUrl = arguments.at(0);
        return;
    }
    if (method != "purchaseInAppProduct")
        throw Error(Format("the store has no method {0}", method));

    // The product id is copied into the callback, since a card may answer long after Call and its
    // `arguments` are gone.
    const Callback<bool> settle(
        this, [this, productId = arguments.at(0)](bool pay) { SettleAsync(productId, pay).Forget(); });
    // Yes and Mute both settle with true, so Mute still pays.
    if (const auto manner = Sandbox::Get().Answers; manner == Sandbox::Manner::Ask)
        SandboxCard::Show("SandboxStore", settle);
    else
        settle(manner != Sandbox::Manner::No);
}

Task<> SandboxStore::SettleAsync(std::string productId, bool pay)
{
    if (!pay)
    {
        HostBridge::Answer(Receiver, "OnPurchaseCanceled", "cancelled");
        co_return;
    }
    try
    {
        // The back end pays an order only in its owner's session; read now, as a login since start-up renews it.
        const JsonData payment = JsonData::Object{{"ProductId", productId}};
        const HttpResponse answer = co_await HttpClient::Get().SendAsync(
            {.Method = HttpRequest::Verb::Post,
             .Url = m_serverUrl + "/v1/sandbox/pay",
             .Headers = {{"Session-Id", Game::GameNetManager::Instance()->GetSessionId()}},
             .Body = payment.ToJson(),
             .ContentType = "application/json",
             .TimeoutSeconds = TimeoutSeconds});
        // An unpaid reply is thrown to share the catch below, which logs and reports the failure;
        // the task is forgotten, so no caller could catch it.
        if (!JsonData::Parse(answer.Body)["Paid"].AsBool())
            throw Error("the back end has no order for it");
        // Read again after the wait: a change to Mute during the payment also withholds this
        // answer.
        if (Sandbox::Get().Answers != Sandbox::Manner::Mute)
            HostBridge::Answer(Receiver, "OnInAppProductPurchased", productId);
    }
    catch (const std::exception& failure)
    {
        Log::Error(Format("The sandbox store could not pay for {0}: {1}", productId, failure.what()));
        HostBridge::Answer(Receiver, "OnPurchaseFailed", failure.what());
    }
}

}

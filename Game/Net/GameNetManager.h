#pragma once

#include "Engine/Core/Callback.h"
#include "Framework/Runtime/Net/NetManager.h"
#include "Game/Net/Protocol.h"

namespace Game::inline Net
{

struct AuthResult
{
    bool Logined = false;
    std::string UserId;
    bool FirstLogin = false;
};

/// The back end's client: one operation for each endpoint, none of which retries. Any status but 200 answers none, and
/// a refused session also runs the unauthorised callback. An answer that cannot be read fails the task.
class GameNetManager : public SingletonGameModule<GameNetManager>
{
public:
    Task<> Startup() override;
    Task<> Shutdown() override { co_return; }

    void SetServerUrl(std::string url) { m_serverUrl = std::move(url); }
    const std::string& GetServerUrl() const { return m_serverUrl; }
    /// The session of the last login; empty before one. The sandbox store pays in its name.
    const std::string& GetSessionId() const { return m_sessionId; }
    /// The account of the last login; empty before one.
    const std::string& GetUserId() const { return m_userId; }
    void SetUnauthorizedCallback(Action callback) { m_unauthorizedCallback = std::move(callback); }
    /// What the back end of the last login says that it is; empty when it does not say.
    const std::string& GetBackEndId() const { return m_backEndId; }

    /// Without a usable answer, Audit is false.
    Task<InitResponse> Init(std::string appVersion);
    Task<AuthResult> Auth(std::string authType, std::string token);

    Task<NetResponse<LoadAllDataResponse>> LoadAllData();
    Task<NetResponse<LoadDataResponse>> LoadData(std::string key);
    /// Whether the back end of the last login answers a store never saved with an empty text: then a 404 from it is a
    /// gateway or a missing route, and says nothing of the store. Elsewhere a 404 is all that says "never saved".
    bool AnswersUnsavedAsEmpty() const { return m_unsavedIsEmpty; }

    /// Whether the server has stored it.
    Task<bool> SaveData(std::string key, std::string data);
    /// 200 when the server has stored it, and otherwise the failure as NetResponse gives it: 413 for a text too large.
    Task<int> SaveDataStatus(std::string key, std::string data);

    /// Only where the back end settles orders: several stores in one transaction, which also settles the orders. 200
    /// when stored.
    Task<int> SaveAllData(OrderedMap<std::string, std::string> texts, std::vector<std::string> settles);
    Task<std::optional<UnsettledOrdersResponse>> GetUnsettledOrders();

    Task<std::optional<Order>> CreateOrder(std::string purchaseItemId);
    /// The whole answer, so that the caller can tell an order that the back end does not have (404).
    Task<NetResponse<Order>> GetOrder(std::string orderId);
    Task<std::optional<ShipOrderResponse>> ShipAllOrder();
    Task<std::optional<ShipOrderResponse>> ShipOrder(std::string orderId);
    Task<std::optional<PurchaseResponse>> Purchase(std::string orderId);
    Task<std::optional<GetPurchaseItemsResponse>> GetPurchaseItems();

private:
    /// With the session's header.
    template <class Response>
    Task<NetResponse<Response>> Get(const std::string& path) const;
    template <class Response, class... Request>
    Task<NetResponse<Response>> Post(const std::string& path, Request... body) const;

    template <class T>
    std::optional<T> ProcessNetworkResponse(NetResponse<T> response) const;
    template <class T>
    NetResponse<T> ProcessNetworkResponseRaw(NetResponse<T> response) const;

    std::string m_serverUrl;
    std::string m_sessionId;
    std::string m_userId;
    std::string m_backEndId;
    /// The back end's answer to init said that it speaks settling.
    bool m_initSaysSettling = false;
    bool m_unsavedIsEmpty = false;
    Action m_unauthorizedCallback;
};

}

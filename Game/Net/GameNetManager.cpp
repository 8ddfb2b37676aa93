/*
 * Speaks to the game's back end over HTTP. Init and Auth come first and call the NetManager
 * directly; Auth stores the session id that Get and Post then send in a header with the later
 * calls. Those answers pass through one of two filters: the raw one keeps the status for the
 * caller, the other reduces the answer to its data or nothing. Init and Auth also find out whether
 * the back end knows the settling additions, and Auth chooses the way orders are recorded from
 * that.
 */
#include "Game/Net/GameNetManager.h"

#include "Engine/Core/Log.h"
#include "Framework/Runtime/EventBus.h"
#include "Game/GameDataEvents.h"
#include "Game/Purchase/Orders/OrderRecord.h"

#include <fmt/core.h>
#include <strings.h>

#include <algorithm>

namespace Game::inline Net
{
namespace
{

// Given to each request on its own, so a call that makes several may take longer.
constexpr int TimeoutSeconds = 10;

/// A name or an id as exactly one segment of a path, whatever it holds.
std::string Segment(const std::string& text)
{
    // An empty key would turn the path of one record into "/v1/data/", the path of them all, and
    // dot segments can be folded away when a URL is normalized.
    if (text.empty() || text == "." || text == "..")
        throw Error(Format("\"{0}\" cannot stand in a request's path", text));
    std::string segment;
    for (const unsigned char byte : text)
    {
        // What isalnum accepts above 0x7F depends on the locale, so those bytes are ruled out
        // first. "a/b" becomes "a%2Fb", and the two UTF-8 bytes of "é" become "%C3%A9".
        const bool plain =
            (byte < 0x80 && std::isalnum(byte)) || std::string_view("-._~").find(byte) != std::string::npos;
        segment += plain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return segment;
}

/// Whether the answer's header of our additions lists settling; the names of headers arrive in lower case.
bool SaysSettling(const HttpHeaders& headers)
{
    std::string name = SpeaksHeader;
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string* words = headers.Find(name);
    return words && std::ranges::any_of(Split(*words, ','), [](const std::string& word) {
               // Blanks around a word and the case of its letters make no difference, and other
               // words in the list are passed over.
               return strcasecmp(std::string(Trim(word)).c_str(), SettlingWord) == 0;
           });
}

}

// Sends the session id as it stands at the call, so it belongs after a successful Auth.
template <class Response>
Task<NetResponse<Response>> GameNetManager::Get(const std::string& path) const
{
    return NetManager::Instance()->GetAsync<Response>(m_serverUrl + path, {{"Session-Id", m_sessionId}},
                                                      TimeoutSeconds);
}

// The body is a pack so that it can be left out: SaveData passes one request object, ShipAllOrder
// none. Response comes first because it has to be named, while the request's type is deduced.
template <class Response, class... Request>
Task<NetResponse<Response>> GameNetManager::Post(const std::string& path, Request... body) const
{
    return NetManager::Instance()->PostAsync<Request..., Response>(m_serverUrl + path, std::move(body)...,
                                                                   {{"Session-Id", m_sessionId}}, TimeoutSeconds);
}

// The answer goes back unchanged, so the caller still sees the 401 after the callback has run.
// Init and Auth do not pass through here, and a refused login therefore does not set off the
// callback.
template <class T>
NetResponse<T> GameNetManager::ProcessNetworkResponseRaw(NetResponse<T> response) const
{
    if (response.StatusCode == HttpStatus::Unauthorized)
        m_unauthorizedCallback();
    return response;
}

// A status other than 200 and a 200 without data both become nullopt; a caller that must tell them
// apart needs the raw form.
template <class T>
std::optional<T> GameNetManager::ProcessNetworkResponse(NetResponse<T> response) const
{
    response = ProcessNetworkResponseRaw(std::move(response));
    return response.StatusCode == HttpStatus::Ok ? std::move(response.Data) : std::nullopt;
}

Task<> GameNetManager::Startup()
{
    Events().Broadcast(GameDataEvents::LOADING_CHANGED, 0.2F);
    co_return;
}

// A failure does not stop the start-up here: another status, a missing body or an Error all end in
// a default InitResponse.
Task<InitResponse> GameNetManager::Init(std::string appVersion)
{
    try
    {
        const auto response = co_await NetManager::Instance()->PostAsync<InitRequest, InitResponse>(
            m_serverUrl + "/v1/init/", {appVersion}, {}, TimeoutSeconds);
        // Taken from the header before the body is looked at, so it counts even when the answer
        // holds no data.
        m_initSaysSettling = response.StatusCode == HttpStatus::Ok && SaysSettling(response.Headers);
        if (response.StatusCode == HttpStatus::Ok && response.Data)
            co_return *response.Data;
    }
    catch (const Error& failure)
    {
        Log::Error(Format("Init failed: {0}", failure.what()));
    }
    co_return {};
}

Task<AuthResult> GameNetManager::Auth(std::string authType, std::string token)
{
    // Said whatever init was answered: a lost answer, or a proxy that writes answers' heads of its own, says nothing of
    // the back end, and a back end of the first protocol passes a header over.
    const auto response = co_await NetManager::Instance()->PostAsync<AuthRequest, AuthResponse>(
        m_serverUrl + "/v1/auth/", {authType, token}, {{SpeaksHeader, SettlingWord}}, TimeoutSeconds);
    // A refused login leaves the earlier session and user as they were.
    if (response.StatusCode != HttpStatus::Ok)
        co_return {};
    // Thrown before the first member changes, so that an answer without a session cannot leave
    // half a login behind.
    if (!response.Data || response.Data->SessionId.empty())
        throw Error("the answer to the login holds no session");
    m_sessionId = response.Data->SessionId;
    m_userId = response.Data->UserId;
    // The back end answers Settles only to a game that said that it settles, so that too is its word that it speaks our
    // additions; a back end that has not said it may mean anything by these keys.
    const bool spoken = m_initSaysSettling || response.Data->Settles;
    // Both members are reset when the additions are not spoken, so nothing from an earlier login
    // lingers.
    m_backEndId = spoken ? response.Data->BackEndId : "";
    m_unsavedIsEmpty = spoken && response.Data->UnsavedIsEmpty;
    // Follows Settles alone: a back end that announced settling in Init but does not answer it
    // here gets false, even though its other additions are believed.
    OrderRecord::Choose(response.Data->Settles);
    co_return {true, response.Data->UserId, response.Data->FirstLogin};
}

Task<NetResponse<LoadAllDataResponse>> GameNetManager::LoadAllData()
{
    co_return ProcessNetworkResponseRaw(co_await Get<LoadAllDataResponse>("/v1/data/"));
}

// The key is taken by value because a coroutine's reference could dangle while the request is
// still pending.
Task<NetResponse<LoadDataResponse>> GameNetManager::LoadData(std::string key)
{
    co_return ProcessNetworkResponseRaw(co_await Get<LoadDataResponse>("/v1/data/" + Segment(key)));
}

// For callers that need only a yes or no; SaveDataStatus keeps the reason.
Task<bool> GameNetManager::SaveData(std::string key, std::string data)
{
    co_return co_await SaveDataStatus(std::move(key), std::move(data)) == HttpStatus::Ok;
}

Task<int> GameNetManager::SaveDataStatus(std::string key, std::string data)
{
    const auto answer =
        ProcessNetworkResponseRaw(co_await Post<SaveDataResponse>("/v1/data/" + Segment(key), SaveDataRequest{data}));
    if (answer.StatusCode != HttpStatus::Ok)
        co_return answer.StatusCode;
    // A 200 whose body is missing or denies the save is turned into a 500, so Ok always means
    // saved and one comparison is enough.
    co_return answer.Data&& answer.Data->Saved ? HttpStatus::Ok : HttpStatus::InternalServerError;
}

// The texts and the settled orders travel in one request, so the back end never receives one
// without the other. The answer is read as in SaveDataStatus.
Task<int> GameNetManager::SaveAllData(OrderedMap<std::string, std::string> texts, std::vector<std::string> settles)
{
    const auto answer = ProcessNetworkResponseRaw(
        co_await Post<SaveDataResponse>("/v1/data/", SaveAllDataRequest{std::move(texts), std::move(settles)}));
    if (answer.StatusCode != HttpStatus::Ok)
        co_return answer.StatusCode;
    co_return answer.Data&& answer.Data->Saved ? HttpStatus::Ok : HttpStatus::InternalServerError;
}

Task<std::optional<UnsettledOrdersResponse>> GameNetManager::GetUnsettledOrders()
{
    co_return ProcessNetworkResponse(co_await Get<UnsettledOrdersResponse>("/v1/order/unsettled"));
}

Task<std::optional<Order>> GameNetManager::CreateOrder(std::string purchaseItemId)
{
    co_return ProcessNetworkResponse(co_await Post<Order>("/v1/order/", CreateOrderRequest{purchaseItemId}));
}

// Keeps the status, so the caller can tell a failed request from an order that came without data.
Task<NetResponse<Order>> GameNetManager::GetOrder(std::string orderId)
{
    co_return ProcessNetworkResponseRaw(co_await Get<Order>("/v1/order/" + Segment(orderId)));
}

Task<std::optional<ShipOrderResponse>> GameNetManager::ShipAllOrder()
{
    co_return ProcessNetworkResponse(co_await Post<ShipOrderResponse>("/v1/order/ship_all"));
}

Task<std::optional<ShipOrderResponse>> GameNetManager::ShipOrder(std::string orderId)
{
    co_return ProcessNetworkResponse(co_await Post<ShipOrderResponse>("/v1/order/" + Segment(orderId) + "/ship"));
}

// Takes the id of an order, not the purchase item's id that CreateOrder takes.
Task<std::optional<PurchaseResponse>> GameNetManager::Purchase(std::string orderId)
{
    co_return ProcessNetworkResponse(co_await Post<PurchaseResponse>("/v1/purchase/", PurchaseRequest{orderId}));
}

Task<std::optional<GetPurchaseItemsResponse>> GameNetManager::GetPurchaseItems()
{
    co_return ProcessNetworkResponse(co_await Get<GetPurchaseItemsResponse>("/v1/purchase/purchase_items"));
}

}

#pragma once

#include "Framework/Runtime/Utility/JsonMapping.h"
#include "Game/Purchase/PurchaseItem.h"

/// The bodies of the back end's requests and answers.
namespace Game::inline Net
{

/// Our additions to the protocol travel outside its records, and only between peers that have said that they speak
/// them: the back end says it in this header of its answer to init, and this game in this header of its login. The
/// value is a list of words, separated by commas.
inline constexpr const char* SpeaksHeader = "Dorvo-Speaks";
/// Orders are settled by the saves that hold their goods: the login's answer says whether this session settles
/// (`Settles`), what the back end is (`BackEndId`) and that a store never saved is answered empty (`UnsavedIsEmpty`);
/// an order says `SettledBySave`; the saves of several stores at once and the list of unsettled orders are open.
inline constexpr const char* SettlingWord = "settling";

enum class OrderState
{
    PENDING,
    PAYED,
    FINISHED
};

struct InitRequest
{
    std::string AppVersion;

    void MapJson(JsonFields& fields) { fields("AppVersion", AppVersion); }
};

struct InitResponse
{
    bool Audit = false;

    void MapJson(JsonFields& fields) { fields("Audit", Audit); }
};

struct AuthRequest
{
    std::string AuthType;
    std::string Token;

    void MapJson(JsonFields& fields) { fields("AuthType", AuthType)("Token", Token); }
};

struct AuthResponse
{
    std::string UserId;
    std::string SessionId;
    bool FirstLogin = false;
    /// Our own back end's additions, answered only to a game that said that it settles: what it is, whatever its
    /// address, and whether its saves settle this session's orders.
    std::string BackEndId;
    bool Settles = false;
    /// A store never saved is answered with an empty text, not 404.
    bool UnsavedIsEmpty = false;

    void MapJson(JsonFields& fields)
    {
        fields("UserId", UserId)("SessionId", SessionId)("FirstLogin", FirstLogin);
        fields.Optional("BackEndId", BackEndId).Optional("Settles", Settles).Optional("UnsavedIsEmpty", UnsavedIsEmpty);
    }
};

struct LoadAllDataResponse
{
    /// JSON texts by data name. None is a broken answer; a new player's is empty.
    std::optional<OrderedMap<std::string, std::string>> AllData;

    void MapJson(JsonFields& fields) { fields("AllData", AllData); }
};

struct LoadDataResponse
{
    std::string Key;
    std::string Data;

    void MapJson(JsonFields& fields) { fields("Key", Key)("Data", Data); }
};

struct SaveDataRequest
{
    std::string Data;

    void MapJson(JsonFields& fields) { fields("Data", Data); }
};

/// Stores saved in one transaction, with the shipped orders whose goods they are the first to hold.
struct SaveAllDataRequest
{
    OrderedMap<std::string, std::string> Data;
    std::vector<std::string> Settles;

    void MapJson(JsonFields& fields) { fields("Data", Data)("Settles", Settles); }
};

struct SaveDataResponse
{
    bool Saved = false;

    void MapJson(JsonFields& fields) { fields("Saved", Saved); }
};

struct CreateOrderRequest
{
    std::string PurchaseItemId;

    void MapJson(JsonFields& fields) { fields("PurchaseItemId", PurchaseItemId); }
};

struct Order
{
    std::string Id;
    std::string PurchaseItemId;
    int Price = 0;
    OrderState State = OrderState::PENDING;
    std::string UserId;
    /// Said only by a back end that settles: a save of the account holds its goods.
    bool SettledBySave = false;

    void MapJson(JsonFields& fields)
    {
        fields("Id", Id)("PurchaseItemId", PurchaseItemId)("Price", Price)("State", State)("UserId", UserId);
        fields.Optional("SettledBySave", SettledBySave);
    }
};

struct UnsettledOrdersResponse
{
    /// Shipped, and in no save yet; oldest first.
    std::vector<Order> Orders;

    void MapJson(JsonFields& fields) { fields("Orders", Orders); }
};

struct ShipOrderResponse
{
    std::vector<std::string> PurchaseItemIds;

    void MapJson(JsonFields& fields) { fields("PurchaseItemIds", PurchaseItemIds); }
};

struct PurchaseRequest
{
    std::string OrderId;

    void MapJson(JsonFields& fields) { fields("OrderId", OrderId); }
};

struct Payment
{
    std::string OrderId;
    std::string OfferId;
    bool Sandbox = false;
    std::string Currency;
    int Price = 0;
    std::string Platform;

    void MapJson(JsonFields& fields)
    {
        fields("OrderId", OrderId)("OfferId", OfferId)("Sandbox", Sandbox);
        fields("Currency", Currency)("Price", Price)("Platform", Platform);
    }
};

struct PurchaseResponse
{
    int State = 0;
    std::optional<Net::Payment> Payment;

    void MapJson(JsonFields& fields) { fields("State", State)("Payment", Payment); }
};

struct GetPurchaseItemsResponse
{
    /// Read one by one, so that an item that cannot be read leaves the others for sale.
    std::vector<JsonData> PurchaseItems;

    void MapJson(JsonFields& fields) { fields("PurchaseItems", PurchaseItems); }
};

}

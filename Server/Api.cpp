#include "Server/Api.h"

#include "Server/SavedText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace Server
{
namespace
{

using Json = nlohmann::json;

constexpr size_t LongestDataName = 128;
/// Far more than a player buys between two saves, and few enough that a save is answered at once.
constexpr size_t MostSettledAtOnce = 1000;

struct Refused : std::runtime_error
{
    Refused(Status code, const std::string& reason) : std::runtime_error(reason), Code(code) {}
    Status Code;
};

/// What an endpoint works with.
struct Call
{
    Database& Data;
    const std::vector<PurchaseItem>& Items;
    const Json& Body;
    /// The part of the path that the route's "*" stands for.
    std::string Subject;
    std::string UserId;
    Calls Speaks;

    /// A text member of the body.
    std::string Text(const char* key) const
    {
        const auto member = Body.is_object() ? Body.find(key) : Body.end();
        if (member == Body.end() || !member->is_string())
            throw Refused(Status::BadRequest, fmt::format("the body must be a JSON object with the text {}", key));
        return member->get<std::string>();
    }

    /// A true member of the body; any other value, or none, is false.
    bool Flag(const char* key) const
    {
        const auto member = Body.is_object() ? Body.find(key) : Body.end();
        return member != Body.end() && member->is_boolean() && member->get<bool>();
    }

    Order OwnOrder(const std::string& orderId) const
    {
        if (auto order = Data.FindOrder(UserId, orderId))
            return *order;
        throw Refused(Status::NotFound, "no such order");
    }
};

/// A name that JSON cannot carry would make every later load of the account fail.
bool IsDataName(const std::string& name)
{
    return !name.empty() && name.size() <= LongestDataName &&
           std::ranges::all_of(name, [](char c) { return c >= ' ' && c <= '~'; });
}

void CheckDataName(const std::string& name)
{
    if (!IsDataName(name))
        throw Refused(Status::BadRequest, "a data name is short, printable ASCII");
}

Json Describe(const Order& order)
{
    Json described = {{"Id", order.Id},
                      {"PurchaseItemId", order.Item.Id},
                      {"Price", order.Item.Price},
                      {"State", order.State},
                      {"UserId", order.UserId}};
    // A device that remembers the order from before the back end settled would otherwise deliver it again.
    if (order.SettledBySave)
        described["SettledBySave"] = true;
    return described;
}

Json Init(const Call& call)
{
    call.Text("AppVersion");
    return {{"Audit", false}};
}

Json Auth(const Call& call)
{
    const std::string token = call.Text("Token");
    if (token.empty())
        throw Refused(Status::BadRequest, "the token is empty");
    // Settling is for a game that says it settles: any other keeps its own record, and would grant a second time what
    // a settling game is listed.
    const bool settles = call.Speaks == Calls::WithSettling && call.Flag("Settles");
    const Login login = call.Data.LogIn(call.Text("AuthType"), token, settles);
    Json answer = {{"UserId", login.UserId}, {"SessionId", login.SessionId}, {"FirstLogin", login.FirstLogin}};
    if (call.Speaks == Calls::WithSettling)
    {
        answer["BackEndId"] = call.Data.BackEndId();
        answer["UnsavedIsEmpty"] = true;
    }
    if (settles)
        answer["Settles"] = true;
    return answer;
}

// One damaged save must not keep the account from loading the others.
Json LoadAllData(const Call& call)
{
    Json texts = Json::object();
    for (auto& [name, text] : call.Data.LoadAll(call.UserId))
        texts[Carriable(name)] = Carriable(std::move(text));
    return {{"AllData", std::move(texts)}};
}

Json LoadData(const Call& call)
{
    if (auto text = call.Data.Load(call.UserId, call.Subject))
        return {{"Key", call.Subject}, {"Data", Carriable(std::move(*text))}};
    // As a store cleared by saving an empty text is, so that a 404 is never read as "nothing saved" where it was a
    // gateway or a missing route, and a real save is not overwritten by a fresh one.
    if (call.Speaks == Calls::WithSettling && IsDataName(call.Subject))
        return {{"Key", call.Subject}, {"Data", ""}};
    throw Refused(Status::NotFound, "nothing is saved under that name");
}

Json SaveData(const Call& call)
{
    CheckDataName(call.Subject);
    call.Data.Save(call.UserId, call.Subject, call.Text("Data"));
    return {{"Saved", true}};
}

/// Several stores at once, and the orders whose goods they are the first to hold. A retry whose first answer was lost
/// names orders that are settled already, and is saved all the same.
Json SaveAllData(const Call& call)
{
    const Json& body = call.Body;
    const auto data = body.is_object() ? body.find("Data") : body.end();
    const auto settles = body.is_object() ? body.find("Settles") : body.end();
    if (data == body.end() || !data->is_object() || (settles != body.end() && !settles->is_array()))
        throw Refused(Status::BadRequest, "the body must hold the object Data, and may hold the list Settles");
    std::map<std::string, std::string> texts;
    for (const auto& [name, text] : data->items())
    {
        CheckDataName(name);
        if (!text.is_string())
            throw Refused(Status::BadRequest, "each member of Data is a text");
        texts[name] = text.get<std::string>();
    }
    // Each order is looked up once, however often it is named, so that a long list holds no other player back.
    std::set<std::string> named;
    for (const Json& orderId : settles != body.end() ? *settles : Json::array())
    {
        if (!orderId.is_string())
            throw Refused(Status::BadRequest, "Settles lists order ids");
        named.insert(orderId.get<std::string>());
        if (named.size() > MostSettledAtOnce)
            throw Refused(Status::BadRequest, fmt::format("one save settles at most {} orders", MostSettledAtOnce));
    }
    std::vector<std::string> orderIds;
    for (const std::string& orderId : named)
    {
        if (call.OwnOrder(orderId).State != OrderState::FINISHED)
            throw Refused(Status::Conflict, fmt::format("the order {} has not shipped", orderId));
        orderIds.push_back(orderId);
    }
    call.Data.SaveAll(call.UserId, texts, orderIds);
    return {{"Saved", true}};
}

Json UnsettledOrders(const Call& call)
{
    Json orders = Json::array();
    for (const Order& order : call.Data.Unsettled(call.UserId))
        orders.push_back(Describe(order));
    return {{"Orders", std::move(orders)}};
}

Json CreateOrder(const Call& call)
{
    const auto item = std::ranges::find(call.Items, call.Text("PurchaseItemId"), &PurchaseItem::Id);
    if (item == call.Items.end())
        throw Refused(Status::NotFound, "no such purchase item");
    return Describe(call.Data.CreateOrder(call.UserId, *item));
}

Json GetOrder(const Call& call)
{
    return Describe(call.OwnOrder(call.Subject));
}

Json ShipAllOrders(const Call& call)
{
    return {{"PurchaseItemIds", call.Data.Ship(call.UserId, std::nullopt)}};
}

Json ShipOrder(const Call& call)
{
    return {{"PurchaseItemIds", call.Data.Ship(call.UserId, call.OwnOrder(call.Subject).Id)}};
}

Json Purchase(const Call& call)
{
    const Order order = call.OwnOrder(call.Text("OrderId"));
    const Json payment = {{"OrderId", order.Id}, {"OfferId", order.Item.ProductId}, {"Sandbox", true},
                          {"Currency", "USD"},   {"Price", order.Item.Price},       {"Platform", "sandbox"}};
    return {{"State", order.State}, {"Payment", payment}};
}

Json GetPurchaseItems(const Call& call)
{
    Json items = Json::array();
    for (const PurchaseItem& item : call.Items)
        items.push_back({{"Id", item.Id}, {"ProductId", item.ProductId}, {"Price", item.Price}});
    return {{"PurchaseItems", items}};
}

Json SandboxPay(const Call& call)
{
    if (!call.Data.MarkPaid(call.UserId, call.Text("ProductId")))
        throw Refused(Status::NotFound, "no such unpaid order");
    return {{"Paid", true}};
}

enum class Access
{
    Anyone,
    Session
};

struct Route
{
    std::string_view Method;
    std::string_view Pattern;
    Access Needs;
    Json (*Endpoint)(const Call&);
    Calls Since = Calls::FirstOnly;
};

/// The first route that fits is taken.
constexpr Route Routes[] = {
    {"POST", "/v1/init/", Access::Anyone, Init},
    {"POST", "/v1/auth/", Access::Anyone, Auth},
    {"GET", "/v1/data/", Access::Session, LoadAllData},
    {"GET", "/v1/data/*", Access::Session, LoadData},
    {"POST", "/v1/data/", Access::Session, SaveAllData, Calls::WithSettling},
    {"POST", "/v1/data/*", Access::Session, SaveData},
    {"POST", "/v1/order/", Access::Session, CreateOrder},
    {"GET", "/v1/order/unsettled", Access::Session, UnsettledOrders, Calls::WithSettling},
    {"GET", "/v1/order/*", Access::Session, GetOrder},
    {"POST", "/v1/order/ship_all", Access::Session, ShipAllOrders},
    {"POST", "/v1/order/*/ship", Access::Session, ShipOrder},
    {"POST", "/v1/purchase/", Access::Session, Purchase},
    {"GET", "/v1/purchase/purchase_items", Access::Session, GetPurchaseItems},
    {"POST", "/v1/sandbox/pay", Access::Session, SandboxPay},
};

/// What "*" stands for, if the path fits the pattern.
std::optional<std::string> Match(std::string_view pattern, std::string_view path)
{
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos)
        return path == pattern ? std::optional<std::string>("") : std::nullopt;
    const auto before = pattern.substr(0, star), after = pattern.substr(star + 1);
    if (!path.starts_with(before) || !path.substr(star).ends_with(after))
        return std::nullopt;
    return std::string(path.substr(star, path.size() - before.size() - after.size()));
}

/// How deep a body's arrays and objects may nest; the game's go three deep. Deeper ones are refused before they are
/// parsed, for each level costs memory.
constexpr int DeepestBody = 32;

bool IsTooDeep(std::string_view text)
{
    int depth = 0;
    bool inText = false;
    for (size_t at = 0; at < text.size(); ++at)
    {
        const char c = text[at];
        if (inText)
        {
            at += c == '\\';
            inText = c != '"';
        }
        else if (c == '"')
            inText = true;
        else if ((c == '[' || c == '{') && ++depth > DeepestBody)
            return true;
        else if (c == ']' || c == '}')
            --depth;
    }
    return false;
}

}

struct ParsedBody::Value
{
    Json Body;
    bool TooDeep = false;
};

ParsedBody::ParsedBody(const std::string& text) : m_value(std::make_unique<Value>())
{
    m_value->TooDeep = IsTooDeep(text);
    if (!m_value->TooDeep && !text.empty())
        m_value->Body = Json::parse(text, nullptr, false);
}

ParsedBody::~ParsedBody() = default;

Response Answer(const Request& request, const ParsedBody& body, Database& database,
                const std::vector<PurchaseItem>& items, Calls calls)
try
{
    for (const Route& route : Routes)
    {
        const auto subject = Match(route.Pattern, request.Path);
        if (!subject || route.Method != request.Method || (route.Since == Calls::WithSettling && calls != route.Since))
            continue;
        const auto userId = route.Needs == Access::Session ? database.FindUser(request.SessionId) : "";
        if (!userId)
            return Refusal(Status::Unauthorized, "no such session");
        // Anything else that a damaged disk has left no UTF-8 is answered as near as it can be, not refused for ever.
        if (body.Get().TooDeep)
            return Refusal(Status::BadRequest, "the body nests too deeply");
        const Json answer = route.Endpoint({database, items, body.Get().Body, *subject, *userId, calls});
        return {Status::Ok, answer.dump(-1, ' ', false, Json::error_handler_t::replace)};
    }
    return Refusal(Status::NotFound, "no such endpoint");
}
catch (const Refused& refused)
{
    return Refusal(refused.Code, refused.what());
}
catch (const OverLimit& over)
{
    return Refusal(Status::TooLarge, over.what());
}
catch (const std::exception& error)
{
    fmt::print(stderr, "The back end could not carry out a request: {}\n", error.what());
    return Refusal(Status::ServerError, "the request could not be carried out");
}

}

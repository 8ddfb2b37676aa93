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
/// An answer this small needs no room among the answers' memory: the game's own full load is some 20 kB.
constexpr size_t SmallAnswer = 64 << 10;

/// The load is to be asked again once this many bytes are held for its answer.
struct NeedsRoom
{
    size_t Bytes;
};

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
    /// What is held for the answer among the answers' memory.
    size_t Room;

    /// A large answer is made only once room is held for it, so that the answers together keep to their memory.
    void ExpectRoom(size_t bytes) const
    {
        if (bytes > SmallAnswer && bytes > Room)
            throw NeedsRoom{bytes};
    }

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
    call.ExpectRoom(call.Data.LoadAllSize(call.UserId));
    Json texts = Json::object();
    for (auto& [name, text] : call.Data.LoadAll(call.UserId))
        texts[Carriable(name)] = Carriable(std::move(text));
    return {{"AllData", std::move(texts)}};
}

Json LoadData(const Call& call)
{
    call.ExpectRoom(call.Data.LoadSize(call.UserId, call.Subject));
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

/// How deep a body's arrays and objects may nest, and how many values it may hold; the game's go three deep, and its
/// largest, a save of every store that changed with the orders that it settles, holds some 30 texts and at most 1,000
/// order ids. Others are refused before they are parsed, for each level and each value costs memory.
constexpr int DeepestBody = 32;
constexpr size_t MostValues = 16 << 10;

std::optional<std::string> ShapeFault(std::string_view text)
{
    int depth = 0;
    size_t values = 1;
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
            return "the body nests too deeply";
        else if (c == ']' || c == '}')
            --depth;
        // Each value after the first of an array or an object follows a comma, and each container holds one more.
        if (!inText && (c == ',' || c == '[' || c == '{') && ++values > MostValues)
            return fmt::format("the body holds more than {} values", MostValues);
    }
    return std::nullopt;
}

const Route* FindRoute(const Request& request, Calls calls, std::string& subject)
{
    for (const Route& route : Routes)
    {
        const auto matched = Match(route.Pattern, request.Path);
        if (matched && route.Method == request.Method && (route.Since != Calls::WithSettling || calls == route.Since))
        {
            subject = *matched;
            return &route;
        }
    }
    return nullptr;
}

}

struct ParsedBody::Value
{
    const Route* Taken = nullptr;
    std::string Subject;
    Json Body;
    std::optional<Response> Refused;
};

ParsedBody::ParsedBody(const Request& request, Calls calls) : m_value(std::make_unique<Value>())
{
    m_value->Taken = FindRoute(request, calls, m_value->Subject);
    if (!m_value->Taken)
        m_value->Refused = Refusal(Status::NotFound, "no such endpoint");
    // No endpoint that is asked with GET reads a body.
    else if (request.Method != "POST" || request.Body.empty())
        return;
    else if (const auto fault = ShapeFault(request.Body))
        m_value->Refused = Refusal(Status::BadRequest, *fault);
    else
        m_value->Body = Json::parse(request.Body, nullptr, false);
}

ParsedBody::~ParsedBody() = default;

const std::optional<Response>& ParsedBody::Refused() const
{
    return m_value->Refused;
}

struct Outcome::Value
{
    Json Answer;
};

Outcome::Outcome(Response response, std::unique_ptr<Value> answer)
    : m_response(std::move(response)), m_value(std::move(answer))
{}

Outcome::Outcome(Outcome&&) noexcept = default;

Outcome::~Outcome() = default;

Response Outcome::Write() &&
{
    if (m_value)
    {
        // Anything else that a damaged disk has left no UTF-8 is answered as near as it can be, not refused for ever.
        m_response.Body = m_value->Answer.dump(-1, ' ', false, Json::error_handler_t::replace);
        m_value.reset();
    }
    return std::move(m_response);
}

Outcome Answer(const Request& request, const ParsedBody& body, Database& database,
               const std::vector<PurchaseItem>& items, Calls calls)
try
{
    if (body.Refused())
        return Outcome(*body.Refused());
    const Route& route = *body.Get().Taken;
    const auto userId = route.Needs == Access::Session ? database.FindUser(request.SessionId) : "";
    if (!userId)
        return Outcome(Refusal(Status::Unauthorized, "no such session"));
    auto answer = std::make_unique<Outcome::Value>();
    answer->Answer =
        route.Endpoint({database, items, body.Get().Body, body.Get().Subject, *userId, calls, request.AnswerRoom});
    // A ship's answer is the only word of what it delivered.
    return Outcome({.MustArrive = route.Endpoint == ShipOrder || route.Endpoint == ShipAllOrders}, std::move(answer));
}
catch (const NeedsRoom& room)
{
    return Outcome(Response{.WantsRoom = room.Bytes});
}
catch (const Refused& refused)
{
    return Outcome(Refusal(refused.Code, refused.what()));
}
catch (const OverLimit& over)
{
    return Outcome(Refusal(Status::TooLarge, over.what()));
}
catch (const TooMany& many)
{
    return Outcome(Refusal(Status::TooManyRequests, many.what()));
}
catch (const std::exception& error)
{
    fmt::print(stderr, "The back end could not carry out a request: {}\n", error.what());
    return Outcome(Refusal(Status::ServerError, "the request could not be carried out"));
}

}

#include "Game/Purchase/PurchaseManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/DataReport/DataReportManager.h"
#include "Game/GameManager.h"
#include "Game/Net/GameNetManager.h"
#include "Game/Purchase/OrderJournal.h"
#include "Game/Purchase/PurchaseAdapter.h"

#include <algorithm>

namespace Game::inline Purchase
{
namespace
{

constexpr int ShipPollMilliseconds = 1000;
constexpr int OrderLookups = 3;

void ReportRevenue(int price)
{
    if (const std::string* event = DataReportEvents::Purchases.Find(price))
        DataReportManager::Instance()->ReportData(*event, {{"revenue", ToText(price)}, {"currency", "USD"}});
}

/// An answer that cannot be read is logged, and counts as none.
template <class Answer>
Task<std::optional<Answer>> AnswerOrNone(Task<std::optional<Answer>> request)
{
    try
    {
        co_return co_await request;
    }
    catch (const Error& failure)
    {
        Log::Exception(failure);
        co_return std::nullopt;
    }
}

/// What the back end said of an order, if it answered.
struct Lookup
{
    /// None when it has no such order.
    std::optional<OrderState> State;
};

Task<std::optional<Lookup>> LookUp(std::string orderId)
{
    try
    {
        const NetResponse<Order> answer = co_await GameNetManager::Instance()->GetOrder(orderId);
        if (answer.StatusCode == HttpStatus::NotFound)
            co_return Lookup{};
        if (answer.StatusCode == HttpStatus::Ok && answer.Data)
            co_return Lookup{answer.Data->State};
    }
    catch (const Error& failure)
    {
        Log::Exception(failure);
    }
    co_return std::nullopt;
}

/// In rounds, so that a back end that fails costs the start-up one wait between rounds, not one for each order.
Task<OrderedMap<std::string, Lookup>> LookUpAll(std::vector<std::string> orderIds)
{
    OrderedMap<std::string, Lookup> lookups;
    for (int round = 0; round < OrderLookups && !orderIds.empty(); ++round)
    {
        if (round > 0)
            co_await Delay(ShipPollMilliseconds, TimeBase::Real);
        std::vector<std::string> unanswered;
        for (const std::string& orderId : orderIds)
        {
            if (const std::optional<Lookup> lookup = co_await LookUp(orderId))
                lookups.Set(orderId, *lookup);
            else
                unanswered.push_back(orderId);
        }
        orderIds = std::move(unanswered);
    }
    co_return lookups;
}

Task<bool> IsDelivered(std::string orderId)
{
    const std::optional<Lookup> lookup = co_await LookUp(orderId);
    co_return lookup && lookup->State == OrderState::FINISHED;
}

/// A remembered order that the back end holds as paid: FINISHED once it is delivered, PAYED when the back end says
/// that it still waits, and none when that is not known.
Task<std::optional<OrderState>> ShipRememberedAsync(std::string orderId)
{
    std::optional<OrderState> state;
    for (int attempt = 0; attempt < OrderLookups; ++attempt)
    {
        const auto answer = co_await AnswerOrNone(GameNetManager::Instance()->ShipOrder(orderId));
        if (answer && !answer->PurchaseItemIds.empty())
            co_return OrderState::FINISHED;
        // An order ships once: if a lost answer was its delivery, no later one will list it.
        const std::optional<Lookup> lookup = co_await LookUp(orderId);
        state = lookup ? lookup->State : std::nullopt;
        if (state == OrderState::FINISHED)
            co_return state;
    }
    co_return state;
}

}

Task<> PurchaseManager::Startup()
{
    m_adapter = New<AndroidPurchaseAdapter>();
    m_adapter->Initialize();
    co_return;
}

Task<> PurchaseManager::FetchPurchaseItems()
{
    const auto answer = co_await GameNetManager::Instance()->GetPurchaseItems();
    if (!answer)
        throw Error("the back end gave no list of purchase items");
    m_purchaseItems.clear();
    m_purchaseItemsById.Clear();
    for (const JsonData& listed : answer->PurchaseItems)
    {
        PurchaseItem item;
        try
        {
            FromJsonData(listed, item);
        }
        catch (const std::exception& failure)
        {
            Log::Error(Format("The back end lists a purchase item that cannot be read, which is not sold: {0}",
                              failure.what()));
            continue;
        }
        if (m_purchaseItemsById.Contains(item.Id))
        {
            Log::Error(Format("The back end lists the purchase item \"{0}\" twice; the first is sold", item.Id));
            continue;
        }
        m_purchaseItems.push_back(item);
        m_purchaseItemsById.Set(item.Id, item);
    }
    m_isListed = true;
}

Task<std::vector<std::string>> PurchaseManager::ShipUnfinishedOrders()
{
    // What it delivers could be a remembered order in that state, whose goods the next start-up would grant again.
    if (m_hasUndescribedOrders)
        throw Error("the back end has not described every remembered order, so nothing is shipped unseen until the "
                    "next start-up");
    OrderJournal& journal = OrderJournal::Get();
    // Unless it can be recorded, the back end had better keep it for the next start-up.
    if (!journal.Flush())
        throw Error("nothing is shipped unseen while the orders of this device cannot be written");
    const auto answer = co_await GameNetManager::Instance()->ShipAllOrder();
    if (!answer)
        throw Error("the back end did not ship the unfinished orders");
    std::vector<std::string> sold;
    for (const std::string& pid : answer->PurchaseItemIds)
    {
        if (GameManager::GetShopConfigByPid(pid))
            sold.push_back(pid);
        else
            Log::Error(Format("The back end delivered \"{0}\", which no shop row sells: it is not granted", pid));
    }
    co_return sold.empty() ? sold : journal.ShippedUnseen(sold);
}

Task<std::vector<Order>> PurchaseManager::ShipUnsettledOrders()
{
    GameNetManager& net = *GameNetManager::Instance();
    // Whatever it ships is in the list below, whether its answer arrives or not.
    if (!co_await AnswerOrNone(net.ShipAllOrder()))
        Log::Info("The unfinished orders were not shipped now; the list holds those shipped before");
    std::optional<UnsettledOrdersResponse> answer;
    for (int round = 0; round < OrderLookups && !answer; ++round)
    {
        if (round > 0)
            co_await Delay(ShipPollMilliseconds, TimeBase::Real);
        answer = co_await AnswerOrNone(net.GetUnsettledOrders());
    }
    if (!answer)
        throw Error("the back end did not list the orders that wait for their goods");
    std::vector<Order> sold;
    for (const Order& order : answer->Orders)
    {
        if (GameManager::GetShopConfigByPid(order.PurchaseItemId))
            sold.push_back(order);
        else
            Log::Error(Format("The order {0} is of \"{1}\", which no shop row sells: it waits on the back end",
                              order.Id, order.PurchaseItemId));
    }
    co_return sold;
}

Task<std::vector<std::string>> PurchaseManager::ShipRememberedOrders()
{
    OrderJournal& journal = OrderJournal::Get();
    const std::vector<JournalEntry> remembered = journal.Unsettled();
    std::vector<std::string> created;
    for (const JournalEntry& entry : remembered)
    {
        const auto isSold = [](const std::string& pid) { return bool(GameManager::GetShopConfigByPid(pid)); };
        if (!std::ranges::all_of(entry.PurchaseItemIds, isSold))
            journal.SetAside(entry.Id);
        else if (entry.Step == OrderStep::Created)
            created.push_back(entry.Id);
    }
    const OrderedMap<std::string, Lookup> lookups = co_await LookUpAll(created);

    m_hasUndescribedOrders = false;
    std::vector<std::string> delivered;
    for (const JournalEntry& entry : remembered)
    {
        if (!journal.IsUnsettled(entry.Id))
            continue;
        const Lookup* lookup = lookups.Find(entry.Id);
        if (lookup && !lookup->State)
        {
            Log::Warning(Format("The back end has no order {0}; it is forgotten", entry.Id));
            journal.Forget(entry.Id);
            continue;
        }
        std::optional<OrderState> state = entry.Step == OrderStep::Shipped ? OrderState::FINISHED
                                          : lookup                         ? lookup->State
                                                                           : std::nullopt;
        if (state == OrderState::PAYED)
            state = co_await ShipRememberedAsync(entry.Id);
        if (state == OrderState::FINISHED)
            delivered.push_back(entry.Id);
        else if (state == OrderState::PENDING)
            journal.Forget(entry.Id);
        // One that is still paid for is delivered by ship_all, which settles it. One in a state that is not known keeps
        // ship_all back, for a few starts.
        else if (!state && journal.StillUndescribed(entry.Id))
            m_hasUndescribedOrders = true;
    }

    // Granted by the caller inside this call, once for all of them, and only once that is recorded.
    std::vector<std::string> purchaseItemIds;
    if (delivered.empty() || !journal.Shipped(delivered))
        co_return purchaseItemIds;
    for (const JournalEntry& entry : remembered)
    {
        if (std::ranges::find(delivered, entry.Id) != delivered.end())
            purchaseItemIds.insert(purchaseItemIds.end(), entry.PurchaseItemIds.begin(), entry.PurchaseItemIds.end());
    }
    co_return purchaseItemIds;
}

std::optional<PurchaseItem> PurchaseManager::GetPurchaseItem(std::string_view pid) const
{
    const PurchaseItem* item = m_purchaseItemsById.Find(pid);
    return item ? std::optional(*item) : std::nullopt;
}

Task<Shipment> PurchaseManager::Purchase(PurchaseItem purchaseItem, int payId)
{
    // An order without an id could be paid for, but never shipped.
    const auto order = co_await GameNetManager::Instance()->CreateOrder(purchaseItem.Id);
    if (!order || order->Id.empty())
        co_return {};
    // Where the back end does not settle orders, this device remembers it until its goods are saved. A cancelled one
    // is forgotten once the back end says it was never paid.
    const bool journaled = !GameNetManager::Instance()->SettlesOrders();
    if (journaled)
        OrderJournal::Get().Created(order->Id, purchaseItem.Id);
    if (!co_await m_adapter->Purchase(order->Id, Tables().GetShop(payId)->Name, purchaseItem))
        co_return {};

    // The player has paid: from here on, nothing may end the purchase but its delivery.
    Guarded([&] { ReportRevenue(purchaseItem.Price); });
    co_await ShipAsync(order->Id);
    co_return {!journaled || OrderJournal::Get().Shipped({order->Id}), order->Id};
}

Task<> PurchaseManager::ShipAsync(std::string orderId)
{
    GameNetManager& net = *GameNetManager::Instance();
    bool answerLost = false;
    while (true)
    {
        const auto answer = co_await AnswerOrNone(net.ShipOrder(orderId));
        // An order ships once: if a lost answer was its delivery, no later one will list it.
        if (answer && (!answer->PurchaseItemIds.empty() || (answerLost && co_await IsDelivered(orderId))))
            co_return;
        answerLost = answerLost || !answer;
        co_await Delay(ShipPollMilliseconds);
    }
}

}

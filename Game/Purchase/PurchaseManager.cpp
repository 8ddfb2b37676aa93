#include "Game/Purchase/PurchaseManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/DataReport/DataReportManager.h"
#include "Game/Net/GameNetManager.h"
#include "Game/Purchase/OrderJournal.h"
#include "Game/Purchase/PurchaseAdapter.h"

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
    m_purchaseItems = answer->PurchaseItems;
    m_purchaseItemsById.Clear();
    for (const PurchaseItem& item : m_purchaseItems)
    {
        if (m_purchaseItemsById.Contains(item.Id))
            throw Error(Format("the back end lists the purchase item \"{0}\" twice", item.Id));
        m_purchaseItemsById.Set(item.Id, item);
    }
    m_isListed = true;
}

Task<std::vector<std::string>> PurchaseManager::ShipUnfinishedOrders()
{
    const auto answer = co_await GameNetManager::Instance()->ShipAllOrder();
    if (!answer)
        throw Error("the back end did not ship the unfinished orders");
    if (!answer->PurchaseItemIds.empty())
        OrderJournal::Get().Shipped(OrderJournal::Get().NewLocalId(), answer->PurchaseItemIds);
    co_return answer->PurchaseItemIds;
}

Task<std::vector<std::string>> PurchaseManager::ShipRememberedOrders()
{
    GameNetManager& net = *GameNetManager::Instance();
    std::vector<JournalEntry> delivered;
    for (JournalEntry& entry : OrderJournal::Get().Unsettled())
    {
        std::optional<Order> order;
        for (int lookup = 0; entry.Step == OrderStep::Created && !order && lookup < OrderLookups; ++lookup)
        {
            if (lookup > 0)
                co_await Delay(ShipPollMilliseconds, TimeBase::Real);
            order = co_await AnswerOrNone(net.GetOrder(entry.Id));
        }
        if (entry.Step == OrderStep::Shipped || (order && order->State == OrderState::FINISHED))
            delivered.push_back(std::move(entry));
        else if (order && order->State == OrderState::PAYED)
        {
            co_await ShipAsync(entry.Id);
            delivered.push_back(std::move(entry));
        }
        else if (order)
            OrderJournal::Get().Forget(entry.Id);
        // An order that the back end did not describe is asked after again at the next start-up.
    }

    // Granted by the caller inside this call, once for all of them.
    std::vector<std::string> purchaseItemIds;
    for (const JournalEntry& entry : delivered)
    {
        OrderJournal::Get().Shipped(entry.Id, entry.PurchaseItemIds);
        purchaseItemIds.insert(purchaseItemIds.end(), entry.PurchaseItemIds.begin(), entry.PurchaseItemIds.end());
    }
    co_return purchaseItemIds;
}

std::optional<PurchaseItem> PurchaseManager::GetPurchaseItem(std::string_view pid) const
{
    const PurchaseItem* item = m_purchaseItemsById.Find(pid);
    return item ? std::optional(*item) : std::nullopt;
}

Task<bool> PurchaseManager::Purchase(PurchaseItem purchaseItem, int payId)
{
    // An order without an id could be paid for, but never shipped.
    const auto order = co_await GameNetManager::Instance()->CreateOrder(purchaseItem.Id);
    if (!order || order->Id.empty())
        co_return false;
    // Remembered until its goods are saved. A cancelled one is forgotten once the back end says it was never paid.
    OrderJournal::Get().Created(order->Id, purchaseItem.Id);
    if (!co_await m_adapter->Purchase(order->Id, Tables().GetShop(payId)->Name, purchaseItem))
        co_return false;

    // The player has paid: from here on, nothing may end the purchase but its delivery.
    Guarded([&] { ReportRevenue(purchaseItem.Price); });
    co_await ShipAsync(order->Id);
    OrderJournal::Get().Shipped(order->Id, {purchaseItem.Id});
    co_return true;
}

Task<> PurchaseManager::ShipAsync(std::string orderId)
{
    GameNetManager& net = *GameNetManager::Instance();
    bool answerLost = false;
    while (true)
    {
        const auto answer = co_await AnswerOrNone(net.ShipOrder(orderId));
        if (!answer)
            answerLost = true;
        else if (!answer->PurchaseItemIds.empty())
            co_return;
        else if (answerLost)
        {
            // An order ships once: if the lost answer was its delivery, no later one will list it.
            const auto order = co_await AnswerOrNone(net.GetOrder(orderId));
            if (order && order->State == OrderState::FINISHED)
                co_return;
        }
        co_await Delay(ShipPollMilliseconds);
    }
}

}

#include "Game/Purchase/PurchaseManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/DataReport/DataReportManager.h"
#include "Game/Net/GameNetManager.h"
#include "Game/Purchase/PurchaseAdapter.h"

namespace Game::inline Purchase
{
namespace
{

constexpr int ShipPollMilliseconds = 1000;

void ReportRevenue(int price)
{
    if (const std::string* event = DataReportEvents::Purchases.Find(price))
        DataReportManager::Instance()->ReportData(*event, {{"revenue", ToText(price)}, {"currency", "USD"}});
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
}

Task<std::vector<std::string>> PurchaseManager::ShipUnfinishedOrders()
{
    const auto answer = co_await GameNetManager::Instance()->ShipAllOrder();
    if (!answer)
        throw Error("the back end did not ship the unfinished orders");
    co_return answer->PurchaseItemIds;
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
    if (!co_await m_adapter->Purchase(order->Id, Tables().GetShop(payId)->Name, purchaseItem))
        co_return false;

    // The player has paid: from here on, nothing may end the purchase but its delivery.
    Guarded([&] { ReportRevenue(purchaseItem.Price); });
    while (!co_await TryShipAsync(order->Id))
        co_await Delay(ShipPollMilliseconds);
    co_return true;
}

Task<bool> PurchaseManager::TryShipAsync(std::string orderId)
{
    try
    {
        const auto answer = co_await GameNetManager::Instance()->ShipOrder(orderId);
        co_return answer && !answer->PurchaseItemIds.empty();
    }
    catch (const Error& failure)
    {
        Log::Exception(failure);
        co_return false;
    }
}

}

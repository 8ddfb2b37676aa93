#include "Game/Purchase/PurchaseManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/DataReport/DataReportManager.h"
#include "Game/GameManager.h"
#include "Game/Net/GameNetManager.h"
#include "Game/Purchase/Orders/OrderLookups.h"
#include "Game/Purchase/Orders/OrderRecord.h"
#include "Game/Purchase/PurchaseAdapter.h"

#include <algorithm>

namespace Game::inline Purchase
{
namespace
{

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
    co_return sold;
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
    // Remembered, where the back end does not, until its goods are saved. A cancelled one is forgotten once the back
    // end says it was never paid.
    OrderRecord::Get().Created(order->Id, purchaseItem.Id);
    if (!co_await m_adapter->Purchase(order->Id, Tables().GetShop(payId)->Name, purchaseItem))
        co_return {};

    // The player has paid: from here on, nothing may end the purchase but its delivery.
    Guarded([&] { ReportRevenue(purchaseItem.Price); });
    if (!co_await ShipAsync(order->Id))
    {
        Log::Info(Format("The order {0} was delivered and saved on another device of the account", order->Id));
        co_return {};
    }
    co_return {OrderRecord::Get().Shipped(order->Id), order->Id};
}

Task<bool> PurchaseManager::ShipAsync(std::string orderId)
{
    GameNetManager& net = *GameNetManager::Instance();
    while (true)
    {
        const auto answer = co_await AnswerOrNone(net.ShipOrder(orderId));
        if (answer && !answer->PurchaseItemIds.empty())
            co_return true;
        // An order ships once, and the answer that delivered it may have been lost, seen or unseen (a client that sends
        // a request again after its connection broke gets the second answer): only the order's own state tells.
        if (const std::optional<Lookup> lookup = co_await LookUp(orderId);
            lookup && lookup->State == OrderState::FINISHED)
        {
            // Another device's save holds its goods already.
            co_return !lookup->SettledBySave;
        }
        co_await Delay(ShipPollMilliseconds);
    }
}

}

#include "Game/GameManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/Shops/PaidRows.h"
#include "Game/Data/SourceCodes.h"
#include "Game/Purchase/Orders/OrderRecord.h"
#include "Game/Purchase/PurchaseManager.h"

namespace Game
{
namespace
{

constexpr double FetchRetryMilliseconds = 1000;

}

Task<> GameManager::ShipUnfinishedOrdersAsync()
{
    // Nothing new is bought until what earlier sessions paid for has been delivered.
    PurchaseManager& purchases = *PurchaseManager::Instance();
    purchases.SetDelivering(true);
    Log::Info("Fetch purchase items");
    co_await FetchPurchaseItemsAsync();
    Log::Info("Check unfinished orders.");
    try
    {
        co_await OrderRecord::Get().DeliverEarlierOrders(
            [](const Delivery& delivery) { Deliver(delivery.PurchaseItemIds, delivery.OrderIds); });
    }
    catch (const std::exception& failure)
    {
        // The back end keeps them for the next start-up; the session goes on.
        Log::Exception(failure);
    }
    purchases.SetDelivering(false);
}

Task<> GameManager::FetchPurchaseItemsAsync()
{
    while (!IsDestroyed())
    {
        try
        {
            co_await PurchaseManager::Instance()->FetchPurchaseItems();
            co_return;
        }
        catch (const std::exception& failure)
        {
            Log::Info(Format("No purchase items yet: {0}", failure.what()));
        }
        co_await Delay(FetchRetryMilliseconds, TimeBase::Real);
    }
}

void GameManager::Deliver(const std::vector<std::string>& shipped, const std::vector<std::string>& orderIds)
{
    if (shipped.empty())
        return;
    // The back end ships an order only once, so one that fails must not take the others with it.
    std::vector<const ShopConfig*> rows;
    for (const std::string& pid : shipped)
    {
        if (const auto row = GetShopConfigByPid(pid))
            rows.push_back(&*row);
    }
    PaidRows::Deliver(rows, orderIds, GainSource::ShippedOrder);
}

Checked<const ShopConfig> GameManager::GetShopConfigByPid(std::string_view pid)
{
    for (const auto& [payId, row] : Tables().GetShopConfig())
    {
        if (row.Pid == pid)
            return Tables().GetShop(payId);
    }
    return {};
}

}

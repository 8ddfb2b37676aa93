/*
 * Takes a shop purchase from the button to the delivered goods. Order goes through Buy and PayOnce
 * goes straight to Pay, and both first refuse a row that is already being paid for. Pay keeps the
 * pay id in m_pendingOrders while the purchase is awaited, and that entry is what the two guards
 * read.
 */
#include "Game/Data/Shops/ShopDataInfo.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/Shops/PaidRows.h"
#include "Game/Purchase/PurchaseManager.h"
#include "Game/Views/Common/MsgPopView.h"

namespace Game::inline Data
{

bool ShopDataInfo::IsSoldOut(int payId) const
{
    // A LimitCnt of 0 gives 0 >= 0, hence sold out at once, which is why Order tests for a limit
    // before it asks here.
    return GetShopBuyCount(payId) >= Tables().GetShop(payId)->LimitCnt;
}

void ShopDataInfo::Order(int payId)
{
    const ShopConfig& row = *Tables().GetShop(payId);
    const bool isPending = m_pendingOrders.contains(payId) || m_pendingOrders.contains(row.PidIndex);
    if (!isPending && (row.LimitCnt <= 0 || !IsSoldOut(payId)))
        Buy(payId, 1).Forget();
}

Task<bool> ShopDataInfo::PayOnce(int payId)
{
    co_return !m_pendingOrders.contains(payId) && co_await Pay(payId);
}

Task<bool> ShopDataInfo::Pay(int payId)
{
    // The list is asked for until it comes; until then the player hears why nothing happens.
    if (!PurchaseManager::Instance()->HasPurchaseItems())
    {
        ShowToast(Word("ShopUnreachable"));
        co_return false;
    }
    const std::optional<PurchaseItem> item = PurchaseManager::Instance()->GetPurchaseItem(Tables().GetShop(payId)->Pid);
    if (!item)
        co_return false;

    // Being a multiset, the container takes a second payment of the same id as its own entry.
    // Erasing by iterator then ends just this payment, where erasing by key would drop both.
    const auto pending = m_pendingOrders.insert(payId);
    Shipment shipment;
    try
    {
        shipment = co_await PurchaseManager::Instance()->Purchase(*item, payId);
    }
    catch (...)
    {
        // Without this the row would stay pending after a failed purchase, and Order and PayOnce
        // would go on refusing it.
        m_pendingOrders.erase(pending);
        throw;
    }
    m_pendingOrders.erase(pending);
    // Stores made anew meanwhile are not the ones that paid: the next start delivers it.
    if (!shipment || IsDestroyed())
        co_return false;
    const ShopConfig& row = *Tables().GetShop(payId);
    PaidRows::Deliver({&row}, {shipment.OrderId}, GetReportPathType(row.Type));
    co_return true;
}

}

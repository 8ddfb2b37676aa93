#include "Game/Data/Shops/ShopDataInfo.h"

#include "Game/Configs/GameConfigManager.h"

namespace Game::inline Data
{

bool ShopDataInfo::IsSoldOut(int payId) const
{
    return GetShopBuyCount(payId) >= Tables().GetShop(payId)->LimitCnt;
}

void ShopDataInfo::Order(int payId)
{
    const ShopConfig& row = *Tables().GetShop(payId);
    const bool isPending = m_pendingOrders.contains(payId) || m_pendingOrders.contains(row.PidIndex);
    if (!isPending && (row.LimitCnt <= 0 || !IsSoldOut(payId)))
        OrderAsync(payId).Forget();
}

Task<> ShopDataInfo::OrderAsync(int payId)
{
    m_pendingOrders.insert(payId);
    try
    {
        co_await Buy(payId, 1);
    }
    catch (...)
    {
        m_pendingOrders.erase(payId);
        throw;
    }
    m_pendingOrders.erase(payId);
}

}

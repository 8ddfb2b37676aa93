#include "Game/GameManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Offers/CardInfo.h"
#include "Game/Data/Offers/FundsInfo.h"
#include "Game/Data/Offers/PassInfo.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Game/Purchase/PurchaseManager.h"
#include "Game/Utility/Grants.h"

namespace Game
{
namespace
{

using Amounts = OrderedMap<ResourceType, double>;

constexpr double FetchRetryMilliseconds = 1000;

/// What the purchase would have done beside granting its goods, had the game been there to see it through.
void TakeEffect(const ShopConfig& row)
{
    switch (row.PayId)
    {
    case 5004: return Player().FundsInfo->Deliver(FundType::Level);
    case 5005: return Player().FundsInfo->Deliver(FundType::Partner);
    case 5006: return Player().FundsInfo->Deliver(FundType::Mine);
    case 5007: return Player().CardInfo->Deliver(CardType::MonthCard);
    case 5008: return Player().CardInfo->Deliver(CardType::LifeCard);
    default: break;
    }
    if (row.Type == ShopType::Pass)
        Player().PassInfo->Deliver();
    else
        Player().ShopDataInfo->CountPurchase(row.PayId, 1);
}

/// Adds all of the row's goods or, when one of them cannot be granted, none.
void AddGoods(const ShopConfig& row, Amounts& amounts)
{
    Amounts goods;
    ShopDataInfo::AddGoods(row, goods);
    for (const auto& [id, count] : goods)
        static_cast<void>(*Tables().GetAsset(id));
    for (const auto& [id, count] : goods)
        amounts.FindOrAdd(id) += count;
}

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
        Deliver(co_await purchases.ShipRememberedOrders());
        Deliver(co_await purchases.ShipUnfinishedOrders());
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

void GameManager::Deliver(const std::vector<std::string>& shipped)
{
    if (shipped.empty())
        return;
    // The back end ships an order only once, so one that fails must not take the others with it.
    Amounts amounts;
    for (const std::string& pid : shipped)
    {
        if (const auto row = GetShopConfigByPid(pid))
        {
            Guarded([&] { TakeEffect(*row); });
            Guarded([&] { AddGoods(*row, amounts); });
        }
    }
    CommonUtils::GetAssets(amounts, GainSource::ShippedOrder);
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

/*
 * Turns paid shop rows into what the player receives. The orders are settled first; then each row
 * takes its effect and adds its goods to a common total, which is granted once at the end. Effect
 * and goods are guarded separately, so a failure in one does not cost the player the other.
 */
#include "Game/Data/Shops/PaidRows.h"

#include "Engine/Core/Log.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/DataUploader.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Offers/CardInfo.h"
#include "Game/Data/Offers/FundsInfo.h"
#include "Game/Data/Offers/PassInfo.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Game/Utility/Grants.h"

namespace Game::inline Data
{
namespace
{

using Amounts = OrderedMap<ResourceType, double>;

void TakeEffect(const ShopConfig& row)
{
    // The fund and card cases return at once, so these rows are not counted as purchases in
    // ShopDataInfo; neither is a pass row.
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
    // The assets are looked up only so that a missing one fails here, before any of the row's
    // goods reach the shared total.
    for (const auto& [id, count] : goods)
        static_cast<void>(*Tables().GetAsset(id));
    for (const auto& [id, count] : goods)
        amounts.FindOrAdd(id) += count;
}

}

void PaidRows::Deliver(const std::vector<const ShopConfig*>& rows, const std::vector<std::string>& orderIds,
                       int pathType)
{
    // Before the stores change, so that no upload can take their goods without the orders.
    Player().Uploader().Settle(orderIds);
    Amounts amounts;
    for (const ShopConfig* row : rows)
    {
        Guarded([&] { TakeEffect(*row); });
        Guarded([&] { AddGoods(*row, amounts); });
    }
    // Rows that bring the same resource are already summed: 100 and 50 arrive as a single 150.
    CommonUtils::GetAssets(amounts, pathType);
}

}

/*
 * Keeps one purchase record per shop row and grants what free rows bring. Buy splits on the price:
 * zero goes through Rewards inside the call, anything else awaits Pay. CountPurchase raises the
 * row and the one it links to, and GetShopBuyCount reads the larger of the two counts, so linked
 * rows share a limit. The day and week clears reset counts alone and leave Pop and ActivityTime as
 * they are.
 */
#include "Game/Data/Shops/ShopDataInfo.h"

#include "Engine/Core/Clock.h"
#include "Framework/Runtime/EventBus.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/CommonUtils.h"
#include "Game/Utility/Grants.h"

#include <algorithm>

namespace Game::inline Data
{

void ShopDataInfo::Initialize()
{
    // Each row of the table gets a blank record, so lookups by At find one even for a row that the
    // save does not mention. Deserialize relies on this and calls Initialize before it reads.
    for (const auto& [payId, row] : Tables().GetShopConfig())
        m_shopDataPlayerInfos.Set(payId, {});
    Events().Subscribe(GameDataEvents::GAME_DATA_CHANGED, {this, &ShopDataInfo::PopPackage});
}

void ShopDataInfo::Deserialize(const JsonData& data)
{
    Initialize();
    GameData::Deserialize(data);

    // An offer cannot begin after now. One that seems to was begun under a clock ahead of this one: it begins now, and
    // runs its own time from here.
    const int64_t now = Now().ToFileTime();
    for (auto& [payId, record] : m_shopDataPlayerInfos)
        record.ActivityTime = std::min(record.ActivityTime, now);
}

void ShopDataInfo::MapJson(JsonFields& fields)
{
    MapRows(fields, m_shopDataPlayerInfos, "Id", [](JsonFields& members, ShopDataPlayerInfo& record) {
        members.Optional("Count", record.Count).Optional("Pop", record.Pop);
        members.Optional("ActivityTime", record.ActivityTime);
    });
}

Task<> ShopDataInfo::Buy(int payId, int count)
{
    // The count matters for free rows only, since Pay takes just the pay id.
    if (Tables().GetShop(payId)->Price == 0)
        Rewards(payId, count);
    else
        co_await Pay(payId);
}

void ShopDataInfo::Rewards(int payId, int count)
{
    CountPurchase(payId, count);

    const ShopConfig& row = *Tables().GetShop(payId);
    OrderedMap<ResourceType, double> amounts;
    AddGoods(row, amounts);
    CommonUtils::GetAssets(amounts, GetReportPathType(row.Type));
}

void ShopDataInfo::CountPurchase(int payId, int count)
{
    m_shopDataPlayerInfos.At(payId).Add(count);
    // Find gives null when PidIndex names no record, and then the row's own count is the only one
    // raised.
    if (ShopDataPlayerInfo* linked = m_shopDataPlayerInfos.Find(Tables().GetShop(payId)->PidIndex))
        linked->Add(count);
    Save();
    Events().Broadcast(GameDataEvents::SHOP_DATA_CHANGED, payId);
}

void ShopDataInfo::AddGoods(const ShopConfig& row, OrderedMap<ResourceType, double>& amounts)
{
    std::vector<Reward> goods = CommonUtils::GetRewardByString(row.Goods);
    // The extra amount goes onto the first good, whatever its type: goods of 100 and 20 with an
    // extra of 50 become 150 and 20.
    if (!goods.empty() && !row.ExtraLoot2.empty())
        goods.front().Count += CommonUtils::GetRewardByString(row.ExtraLoot2).front().Count;
    CommonUtils::AddUpGoods(goods, amounts);
}

int ShopDataInfo::GetReportPathType(ShopType payType)
{
    switch (payType)
    {
    case ShopType::LifeLong: return GainSource::LifeLongShop;
    case ShopType::Day:
    case ShopType::Week: return GainSource::CycleShop;
    case ShopType::Gem: return GainSource::GemShop;
    case ShopType::Pass: return GainSource::Pass;
    case ShopType::Function: return GainSource::FunctionShop;
    case ShopType::FirstCharge: return GainSource::FirstCharge;
    default: return GainSource::None;
    }
}

int ShopDataInfo::GetShopBuyCount(int payId) const
{
    const int own = m_shopDataPlayerInfos.At(payId).Count;
    const ShopDataPlayerInfo* linked = m_shopDataPlayerInfos.Find(Tables().GetShop(payId)->PidIndex);
    // With 2 of its own and 3 on the linked row the answer is 3. The larger is taken, not the sum,
    // because CountPurchase has already written a shared purchase to both.
    return linked ? std::max(own, linked->Count) : own;
}

void ShopDataInfo::ClearDayShop()
{
    ClearCycles({ShopLimitCycleType::Day, ShopLimitCycleType::TimeDay});
}

void ShopDataInfo::ClearWeekShop()
{
    ClearCycles({ShopLimitCycleType::Week});
}

void ShopDataInfo::ClearCycles(std::initializer_list<ShopLimitCycleType> cycles)
{
    for (auto& [payId, record] : m_shopDataPlayerInfos)
    {
        // Rows are chosen by LimitCycle, not by shop type, so a row of another type with a daily
        // limit is cleared as well.
        if (std::ranges::count(cycles, Tables().GetShop(payId)->LimitCycle) > 0)
            record.Count = 0;
    }
    Events().Broadcast(GameDataEvents::SHOP_DATA_CHANGED);
    Save();
}

}

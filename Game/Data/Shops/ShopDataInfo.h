#pragma once

#include "Engine/Core/DateTime.h"
#include "Engine/Tasks/Task.h"
#include "Game/Configs/Records/ShopConfigs.h"
#include "Game/Data/GameData.h"
#include "Game/Data/Types/ResourceType.h"

#include <set>

namespace Game::inline Data
{

/// What was bought of each row of the shop table, and the offers that come up by themselves.
/// A pay id that is no row throws.
class ShopDataInfo : public GameData
{
public:
    /// Rows that change the game for good once they are bought.
    static constexpr int AdFree = 6001;
    static constexpr int LastingBlessings = 6002;

    void Initialize() override;
    void Deserialize(const JsonData& data) override;
    void DayCross(int /*crossDay*/, bool /*isInLine*/) override { ClearDayShop(); }
    void WeekCross() override { ClearWeekShop(); }
    void SixClockWeekCross() {}

    /// A free row is granted inside the call, a paid one when its order has shipped. The caller checks the limit.
    Task<> Buy(int payId, int count);

    /// Buy for a button. It does nothing once a limited row is sold out, nor while the row or the one that it links to
    /// is being paid for, so a second tap is never a second charge.
    void Order(int payId);

    /// For a button of a row that another screen shows. True once the order has shipped and its goods are granted;
    /// false at once while the row is already being paid for.
    Task<bool> PayOnce(int payId);

    /// Whether the count has reached the limit, which it always has for a row without one.
    bool IsSoldOut(int payId) const;

    /// All that a free row brings: CountPurchase, then the row's goods with their pop-ups. A paid row's are PaidRows'.
    void Rewards(int payId, int count);

    /// The two halves of Rewards.
    void CountPurchase(int payId, int count);
    static void AddGoods(const ShopConfig& row, OrderedMap<ResourceType, double>& amounts);
    static int GetReportPathType(ShopType payType);

    /// In this cycle; a row shares the count of the row that it links to.
    int GetShopBuyCount(int payId) const;
    void ClearDayShop();
    void ClearWeekShop();

    /// The file time at which the row's offer began; 0 for never.
    int64_t GetShopActivityTime(int payId) const { return m_shopDataPlayerInfos.At(payId).ActivityTime; }

    /// When the row's timed offer ends.
    DateTime EndOf(const ShopConfig& row) const;

    /// Starts the limited packages of a level or, with a `levelId` below 1, the one named; none while three run.
    void LimitPackage(int levelId, int appointPayId);

    /// The first and the last end among the running packages; with none, the largest and the smallest date.
    DateTime LimitPackageMinTime() const;
    DateTime LimitPackageMaxTime() const;

    /// Shows the once-only offers whose gates have opened. Every save of any store runs it, and it waits for the main
    /// screen.
    void PopPackage();
    void Poped(int payId);

private:
    struct ShopDataPlayerInfo
    {
        int Count = 0;
        int Pop = 0;
        int64_t ActivityTime = 0;

        void Add(int count) { Count = ToInt(static_cast<double>(Count) + count); }
    };

    Kinds SavedKinds() const override { return Kinds::SavedOrZero; }
    void MapJson(JsonFields& fields) override;
    void ClearCycles(std::initializer_list<ShopLimitCycleType> cycles);
    bool IsOnSale(const ShopConfig& row) const;
    Task<bool> Pay(int payId);
    std::vector<DateTime> RunningEnds() const;
    void Activate(const ShopConfig& row);

    OrderedMap<int, ShopDataPlayerInfo> m_shopDataPlayerInfos;
    std::multiset<int> m_pendingOrders;
};

}

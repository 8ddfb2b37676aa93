#pragma once

#include "Game/Configs/Record.h"
#include "Game/Data/Types/Reward.h"
#include "Game/Data/Types/ShopType.h"

namespace Game::inline Configs
{

/// An item, package, card or pass on sale.
struct ShopConfig
{
    int PayId = 0;
    std::string Pid; ///< The back end's id of the purchase item.
    ShopType Type{};
    int Priority = 0;
    int LimitCnt = 0; ///< The purchases allowed in a cycle.
    ShopLimitCycleType LimitCycle{};
    std::string UnlockType;
    int UnlockValue = 0;    ///< -2 keeps it out of the pop-up of new offers.
    std::string Goods;      ///< A reward text.
    std::string ExtraLoot1; ///< A reward text, or a number for first-purchase and limited packages.
    std::string ExtraLoot2;
    std::string Name;
    std::string Desp;
    std::string Icon;
    double Price = 0; ///< 0 needs no store.
    int LockId = 0;   ///< The gate whose opening offers it, when above 0.
    int ViewType = 0;
    std::string ViewUrl;
    std::string TitleUrl;
    int Upload = 0;
    int PidIndex = 0;                ///< The pay id of a related row.
    int LimitTime = 0;               ///< The minutes that it stays on offer.
    std::vector<int> UnlockTypeList; ///< The level that brings a limited package up, or a range of them.

    void Read(RowFields& row);
};

/// A summon level.
struct SummonWidgetConfig
{
    int Id = 0;
    std::vector<int> Probabilitys; ///< The weights of the qualities 1 to 6.

    void Read(RowFields& row);
};

/// The month card or the life card.
struct ChargevipConfig
{
    int Id = 0;
    int Type = 0;
    int Days = 0;
    Data::Reward Reward{}; ///< Granted at the purchase.
    std::vector<Data::Reward> DailyRewards;
    std::vector<int> functions;

    void Read(RowFields& row);
};

/// A tier of a fund. Each reward is a reward text of one entry.
struct FundsRewardsConfig
{
    int Id = 0;
    int Type = 0;        ///< 1 counts levels, 2 partners, 3 the mine's depth.
    int Level = 0;       ///< The count that reaches it.
    std::string Reward1; ///< Free.
    std::string Reward2; ///< Paid, or empty.
    std::string Reward3;

    void Read(RowFields& row);
};

/// A season of the battle pass.
struct PassConfig
{
    int Id = 0;
    std::string Name;
    int Dorvo = 0; ///< The hero that it presents.
    int UnlockConditionId = 0;
    int ExtraRewardId = 0; ///< The chest for experience beyond the last level.
    int Time = 0;          ///< Its days.
    int Unlocktime = 0;    ///< The days between the season before and this one.
    int PayId = 0;

    void Read(RowFields& row);
};

/// A level of the battle pass, with its free (1) and its paid (2) reward.
struct PassRewardsConfig
{
    int Id = 0;
    int PassId = 0;
    int Level = 0;
    std::string Icon1;
    int ItemId1 = 0;
    int Count1 = 0;
    std::string Icon2;
    int ItemId2 = 0;
    int Count2 = 0;

    void Read(RowFields& row);
};

/// Anything that a reward, a cost or a shop can name.
struct AssetsConfig
{
    static constexpr int BoxType = 3;
    static constexpr int BundleType = 8;

    int Id = 0;
    int Type = 0; ///< A RewardType, or one of the two above.
    std::string Name;
    std::string Icon;
    int Quality = 0;
    std::string Desc;
    std::string UseMethod;
    int Param = 0;      ///< The items in a box.
    std::string Params; ///< A bundle's reward text.

    void Read(RowFields& row);
};

}

/*
 * Reads the shop, summon, card, fund, pass and asset tables into records. Each Read takes its key
 * from the row's name, then hands each member to a field, through a parser where the text has a
 * format of its own. A parser that throws stops the row at that member. The instantiations at the
 * end emit the Table methods for these records.
 */
#include "Game/Configs/Records/ShopConfigs.h"

#include "Game/Configs/Table.Rows.h"

namespace Game::inline Configs
{
namespace
{

/// A card's reward: three integers, and whatever follows them is ignored.
Reward WholeReward(std::string_view text)
{
    const std::vector<std::string> pieces = SplitAtLeast(text, 3);
    return {static_cast<RewardType>(ParseInt(pieces[0])), ParseInt(pieces[1]),
            static_cast<double>(ParseInt(pieces[2]))};
}

// Entries stand between semicolons. "1,5,10;2,6,20;" gives two rewards: the empty piece after the
// last semicolon is skipped, as WholeReward would throw on it.
std::vector<Reward> WholeRewards(std::string_view text)
{
    return ParseEach(Split(text, ';', EmptyPieces::Skip), WholeReward);
}

}

void ShopConfig::Read(RowFields& row)
{
    row.Key(PayId);
    row("pid", Pid)("type", Type)("priority", Priority)("limitCnt", LimitCnt)("limitCycle", LimitCycle);
    row("unlockType", UnlockType)("unlockValue", UnlockValue)("goods", Goods)("extraLoot1", ExtraLoot1);
    row("extraLoot2", ExtraLoot2)("name", Name, Translated)("desp", Desp, Translated)("icon", Icon)("price", Price);
    row("lockid", LockId)("viewtype", ViewType)("viewUrl", ViewUrl)("titleUrl", TitleUrl)("upload", Upload);
    row("pidindex", PidIndex)("limitTime", LimitTime);
    // The member is read a second time, now as numbers; UnlockType keeps the same text unparsed.
    row("unlockType", UnlockTypeList, StrictNumberList);
}

void SummonWidgetConfig::Read(RowFields& row)
{
    row.Key(Id);
    // Appends quality1 to quality6 in order, so the weight of quality q is at index q - 1.
    row.Numbered("quality", 6, Probabilitys);
}

void ChargevipConfig::Read(RowFields& row)
{
    row.Key(Id);
    row("type", Type)("days", Days);
    // An empty reward throws, as it has fewer than three pieces, while an empty dailyreward gives
    // an empty list.
    row("reward", Reward, WholeReward)("dailyreward", DailyRewards, WholeRewards)("function", functions, SparseIntList);
}

void FundsRewardsConfig::Read(RowFields& row)
{
    row.Key(Id);
    row("type", Type)("level", Level)("reward1", Reward1)("reward2", Reward2)("reward3", Reward3);
}

void PassConfig::Read(RowFields& row)
{
    row.Key(Id);
    row("name", Name, Translated)("dorvo", Dorvo)("unlockConditionId", UnlockConditionId);
    row("extraRewardId", ExtraRewardId)("time", Time)("unlocktime", Unlocktime)("payid", PayId);
}

void PassRewardsConfig::Read(RowFields& row)
{
    row.Key(Id);
    // The member called type holds the pass that the level belongs to.
    row("type", PassId)("level", Level)("icon1", Icon1)("itemId1", ItemId1)("count1", Count1)("icon2", Icon2);
    row("itemId2", ItemId2)("count2", Count2);
}

void AssetsConfig::Read(RowFields& row)
{
    row.Key(Id);
    row("type", Type)("name", Name, Translated)("icon", Icon)("quality", Quality)("desc", Desc, Translated);
    row("useMethod", UseMethod)("param", Param)("param2", Params);
}

template class Table<ShopConfig>;
template class Table<SummonWidgetConfig>;
template class Table<ChargevipConfig>;
template class Table<FundsRewardsConfig>;
template class Table<PassConfig>;
template class Table<PassRewardsConfig>;
template class Table<AssetsConfig>;

}

/*
 * Checks that what the shipped tables sell, summon or pay out can really be granted. Reward texts
 * and id and count pairs go through shared helpers, while links between shop items, assets,
 * quests, seasons and levels are followed by lookup. Several tests first collect ids in a set and
 * then compare it with a second table, so the order of the two walks matters.
 */
#include "Tests/Game/Configs/ShippedTablesTest.h"

#include <numeric>
#include <set>

namespace Tests
{
namespace
{

using namespace Game;
using namespace testing;

TEST_F(ShippedTablesTest, EverythingOnSaleCanBeGranted)
{
    // These ids must stay in the shop with a real price, whatever else is added.
    for (const int id : {5004, 5005, 5006, 5007, 5008, 6001, 6002, 7001, 8004, 8005, 8006, 8007})
        EXPECT_GT(Tables().GetShop(id)->Price, 0) << id;

    std::set<std::string> pids;
    ForEach(Tables().GetShopConfig(), [&](const auto& item) {
        ExpectRewards(item.Goods);
        ExpectRewards(item.ExtraLoot2);
        // ExtraLoot1 changes meaning with the type: for first-charge and limited packages it is a
        // number that must exceed the price, for gems it is a reward text, and for other types it
        // is not checked.
        if (item.Type == ShopType::FirstCharge || item.Type == ShopType::LimitPackage)
            EXPECT_GT(ParseDouble(item.ExtraLoot1), item.Price);
        else if (item.Type == ShopType::Gem)
            ExpectRewards(item.ExtraLoot1);
        // Insert reports false for a Pid already present, so two priced items cannot share one. An
        // item without a price must have a purchase limit instead.
        EXPECT_TRUE(item.Price > 0 ? pids.insert(item.Pid).second : item.LimitCnt >= 1);
        EXPECT_TRUE(item.LockId <= 0 || Tables().GetLevelUnlock(item.LockId));
        // Linked items point at each other: if PayId 10 has PidIndex 20, shop row 20 must have
        // PidIndex 10.
        EXPECT_TRUE(item.PidIndex <= 0 || Tables().GetShop(item.PidIndex)->PidIndex == item.PayId);
    });

    ForEach(Tables().GetAssetConfig(), [](const auto& asset) {
        ExpectRewards(asset.Params);
        EXPECT_TRUE(asset.Type != 3 || asset.Param > 0);
    });
    for (const int id : {1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 100, 101, 102, 103, 1000})
        EXPECT_EQ(Tables().GetAsset(id)->Type, 1) << id;
    for (const int id : {2001, 2002})
    {
        ExpectRewards({Tables().GetChargevipConfig(id)->Reward});
        ExpectRewards(Tables().GetChargevipConfig(id)->DailyRewards);
    }

    std::array<int, 3> reached = {};
    ForEach(Tables().GetFundsRewardConfigDic(), [&](const auto& tier) {
        // Exchange stores the new level and returns the previous one, so levels must rise strictly
        // within each type. Type 2 with tiers 10 and 20 checks 10 > 0, then 20 > 10. A type
        // outside 1 to 3 throws at the index.
        EXPECT_GT(tier.Level, std::exchange(reached.at(tier.Type - 1), tier.Level));
        for (const std::string& reward : {tier.Reward1, tier.Reward2, tier.Reward3})
            ExpectRewards(reward);
    });
    // Now holds the highest level of each type; a zero means that type has no tier. Only the first
    // type's levels are looked up as stage levels.
    EXPECT_THAT(reached, Each(Gt(0)));
    EXPECT_TRUE(Tables().GetLevel(reached[0]));
}

TEST_F(ShippedTablesTest, EverySummonFindsAnItem)
{
    // Nine counts for the nine steps between the ten summon levels checked below.
    EXPECT_THAT(IntList(ConstText("SUMMON_LVUP_COUNTS")), AllOf(SizeIs(9), Each(Gt(0))));
    for (int level = 1; level <= 10; ++level)
    {
        const std::vector<int>& weights = Tables().GetSummonWidget(level)->Probabilitys;
        // The weights are integers and must add up exactly, so changing one means adjusting
        // another in the same row.
        EXPECT_EQ(std::reduce(weights.begin(), weights.end()), 1'000'000) << level;
    }

    const auto expectLine = [](const auto& rows, std::string_view firstSummon) {
        std::set<int> qualities;
        for (const auto& [id, item] : rows)
        {
            // An item with rate 0 cannot be drawn, so it does not count towards its quality. The
            // set is sorted and unique, so the check below requires a drawable item in each
            // quality from 1 to 6 and none outside them.
            if (item.Rate > 0)
                qualities.insert(item.Quality);
        }
        EXPECT_THAT(qualities, ElementsAre(1, 2, 3, 4, 5, 6)) << firstSummon;

        // The scripted first summons come from a constant. Each entry must belong to this line's
        // own table, so a skill id in the gear script fails, and it needs an asset row too.
        const std::vector<Reward> scripted = CommonUtils::GetRewardByString(ConstText(firstSummon));
        EXPECT_GE(scripted.size(), 35U) << firstSummon;
        for (const Reward& item : scripted)
            EXPECT_TRUE(rows.Contains(item.Id) && Tables().GetAsset(item.Id)) << item.Id;
    };
    expectLine(Tables().GetGearConfig(), "First_Gear_Summon");
    expectLine(Tables().GetSkills(), "First_Skill_Summon");
    expectLine(Tables().GetPartners(), "First_Partner_Summon");
}

TEST_F(ShippedTablesTest, QuestsCanBeCompletedAndPaid)
{
    // Main-line ids must follow one another in table order from 20001. The counter moves only for
    // those quests, and ending above 20150 means at least 150 of them.
    int nextMainLine = 20001;
    std::set<int> challenges;
    ForEach(Tables().GetQuestConfig(), [&](const auto& quest) {
        ExpectGrantable(quest.Asset, quest.Count);
        EXPECT_GT(quest.Max, 0);
        EXPECT_THAT(static_cast<int>(quest.ActiveId), AllOf(Ge(1), Le(34), Not(AnyOf(19, 20, 21, 26))));
        EXPECT_TRUE(quest.ActiveId != QuestActiveId::ClearStage || Tables().GetLevel(quest.Max));
        if (quest.Type == QuestType::MainLine)
        {
            EXPECT_EQ(quest.Id, nextMainLine++);
            EXPECT_TRUE(quest.ActiveId != QuestActiveId::DefeatEnemy || quest.UpdateType == QuestUpdateType::RealTime);
        }
        else if (quest.Type == QuestType::Pass)
            EXPECT_EQ(quest.ReceiveDep, quest.UpdateCycle - 1);
        else if (quest.Type == QuestType::SevenTask)
            challenges.insert(quest.Id);
    });
    EXPECT_GT(nextMainLine, 20150);

    // Taken before the walk below empties the set, because the chests are compared with the full
    // number of tasks.
    const int taskCount = static_cast<int>(challenges.size());
    ForEach(Tables().GetSevenChallenges(), [&](const auto& task) {
        // Erase returns 1 only the first time, so two tasks naming one quest fail. The empty set
        // afterwards shows that no challenge quest was left without a day.
        EXPECT_EQ(challenges.erase(task.Queset), 1U);
        // Ten quests a day: 40001 to 40010 fall on day 1, and 40011 starts day 2.
        EXPECT_EQ(task.Day, (task.Queset - 40001) / 10 + 1);
    });
    EXPECT_THAT(challenges, IsEmpty());
    ForEach(Tables().GetSevenRewards(), [&](const auto& chest) {
        ExpectGrantable(chest.AssetType, chest.Count);
        EXPECT_LE(chest.Num, taskCount);
    });
}

TEST_F(ShippedTablesTest, EventsAndMailPayWhatExists)
{
    // Filled from the reward rows first, so that each season can then be checked for a row at
    // every level up to PASS_MAX_Level.
    std::set<std::pair<int, int>> levels;
    ForEach(Tables().GetPassRewardConfigDic(), [&](const auto& level) {
        ExpectGrantable(level.ItemId1, level.Count1);
        ExpectGrantable(level.ItemId2, level.Count2);
        levels.emplace(level.PassId, level.Level);
    });
    ForEach(Tables().GetPassConfigDic(), [&](const auto& season) {
        EXPECT_TRUE(season.Time > 0 && Tables().GetHero(season.Dorvo) && Tables().GetShop(season.PayId)->Price > 0);
        EXPECT_EQ(Tables().GetAsset(season.ExtraRewardId)->Type, 3);
        for (int level = 1; level <= ConstInt("PASS_MAX_Level"); ++level)
            EXPECT_TRUE(levels.contains({season.Id, level})) << level;
    });

    ExpectIds(Tables().GetSevenLoginConfigs(), 1, 7);
    ForEach(Tables().GetSevenLoginConfigs(), [](const auto& day) { ExpectGrantable(day.Asset, day.Count); });
    // How many numbers Time holds depends on TimeType: one for WeekTargetDay, three for the other
    // dated kinds. For EveryDay it is not checked.
    ForEach(Tables().GetMailBoxConfigDic(), [](const auto& mail) {
        ExpectGrantable(mail.Asset, mail.Count);
        EXPECT_GE(mail.Last, 1);
        if (mail.TimeType != MailTimeType::EveryDay)
            EXPECT_THAT(IntList(mail.Time), SizeIs(mail.TimeType == MailTimeType::WeekTargetDay ? 1 : 3));
    });
    ForEach(Tables().GetGiftCodeConfigDic(), [](const auto& code) { ExpectRewards(code.Goods); });
    EXPECT_LT(Tables().GetBulletinBoardConfig(1)->OpenTime, Tables().GetBulletinBoardConfig(1)->EndTime);
}

}
}

/*
 * Tests the three summon lines for gear, skills and partners: the scripted first draw, the odds of
 * later ones, the levels that experience brings and the count of watched ads. A draw picks a
 * quality by the weights of the line's level and then an item within that quality. The rewards go
 * to the item stores and the quest counters, so the tests look there as well as at the returned
 * list.
 */
#include "Game/Data/Items/GearInfo.h"
#include "Game/Data/Items/PartnerInfo.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Game/Data/Shops/ShopInfo.h"
#include "Game/Utility/RewardTexts.h"
#include "Tests/Game/Data/Economy/EconomyTest.h"

#include <cmath>
#include <map>

namespace Tests
{
namespace
{

constexpr int Partners = 2;

class Summons : public EconomyTest
{
protected:
    static ShopInfo& Lines() { return *Player().ShopInfo; }

    /// Each item must come up as often as its quality's weight and its own promise, within four standard deviations.
    static void ExpectTheOdds(int line, const auto& table)
    {
        // The margin is four times the square root of n * p * (1 - p). An item with a chance of
        // 0.01 is expected 2000 times, with a deviation of about 44.5, so it may miss by 178.
        constexpr int Draws = 200'000;
        // Enough experience for the top level, whose weights are read below; at a lower level the
        // expected numbers would not fit.
        Lines().AddExp(line, 1'000'000);
        std::map<int, int> drawn;
        for (const Reward& reward : Lines().Summon(line, Draws, false, GainSource::None))
            ++drawn[reward.Id];

        std::map<int, double> qualityRates;
        for (const auto& [id, item] : table)
            qualityRates[item.Quality] += item.Rate;
        const std::vector<int>& weights = Tables().GetSummonWidget(ShopInfo::MaxLevel)->Probabilitys;
        for (const auto& [id, item] : table)
        {
            // An item's chance is the share of its quality, in millionths, times its part of the
            // rates within that quality. Qualities count from 1, the weights from 0.
            const double chance = weights.at(item.Quality - 1) / 1e6 * item.Rate / qualityRates[item.Quality];
            EXPECT_NEAR(drawn[id], Draws * chance, 4 * std::sqrt(Draws * chance * (1 - chance))) << id;
        }
    }
};

TEST_F(Summons, TheFirstIsScriptedAndReachesTheStoreAndTheQuests)
{
    int line = 0;
    for (const char* key : {"First_Gear_Summon", "First_Skill_Summon", "First_Partner_Summon"})
    {
        std::vector<Reward> script = CommonUtils::GetRewardByString(ConstText(key));
        script.resize(11);
        EXPECT_EQ(Lines().Summon(line++, 11, false, GainSource::None), script);
    }
    int copies = 0;
    for (const auto& [id, partner] : Player().PartnerInfo->PartnerInfos())
        copies += partner.Count;
    EXPECT_EQ(copies, 11);
    EXPECT_EQ(Quests().GetQuestMainLineCount(QuestActiveId::SummonSKill), 11);
    // The general counter takes in all three lines, 3 * 11, while the skill counter sees its own
    // line alone.
    EXPECT_EQ(Quests().GetQuestMainLineCount(QuestActiveId::Summon), 33);
    EXPECT_THAT(Lines().Summon(0, 100, false, GainSource::None), SizeIs(100)) << "longer than the script";
}

TEST_F(Summons, LaterOnesMatchTheOddsOfTheTables)
{
    ExpectTheOdds(0, Tables().GetGearConfig());
    ExpectTheOdds(1, Tables().GetSkills());
    ExpectTheOdds(Partners, Tables().GetPartners());
}

TEST_F(Summons, WeightsEndWhereTheNextBegins)
{
    const std::vector<int> weights = {500'000, 300'000, 0, 200'000};
    // A number equal to the first weight already belongs to quality 2. At 800,000 quality 3 is
    // passed over because its weight is 0, and 1,000,000 lies beyond the sum, which gives 0.
    for (const auto& [random, quality] : {std::pair{499'999, 1}, {500'000, 2}, {800'000, 4}, {1'000'000, 0}})
        EXPECT_EQ(ShopInfo::GetQuality(random, weights), quality);
    // Here the second numbers are running totals: 7 ends at 0 and 9 ends where 8 does, so only 8
    // has a share and the result is certain.
    EXPECT_EQ(ShopInfo::GetReward(Partners, {{7, 0}, {8, 1}, {9, 1}}), (Reward{RewardType::Partner, 8, 1}));
}

TEST_F(Summons, AQualityWithoutItemsGrantsNothing)
{
    Lines().AddExp(0, 1'000'000);
    Lines().GearProbabilities.Erase(6);
    const JsonData before = Player().GearInfo->Serialize();
    // The whole draw must fail before the first item is granted, or the gear saved above would
    // differ.
    EXPECT_THROW(Lines().Summon(0, 1000, false, GainSource::None), Error);
    EXPECT_EQ(Player().GearInfo->Serialize(), before);
}

TEST_F(Summons, TheLevelCountsTheStepsThatArePaid)
{
    ChangeTable("const", R"({"SUMMON_LVUP_COUNTS":{"strVal":"10,20"}})");
    const auto after = [](int gained) {
        Lines().AddExp(1, gained);
        std::array<int, 3> level{};
        Lines().GetShopLevel(1, level[0], level[1], level[2]);
        return level;
    };
    EXPECT_THAT(after(9), ElementsAre(1, 10, 9));
    EXPECT_THAT(after(1), ElementsAre(2, 20, 0));
    // 35 in all pays for the steps of 10 and 20 and leaves 5. With no step left the level is 10,
    // and the amount needed equals the amount held.
    EXPECT_THAT(after(25), ElementsAre(10, 5, 5));
}

TEST_F(Summons, AdCountsBelongToADateAndTheRedDotsFollow)
{
    LoadWith("MainLineInfo", R"({"FinishedId":20100})");
    EXPECT_TRUE(Lines().DayWeekRed());
    Player().ShopDataInfo->CountPurchase(2101, 1);
    Player().ShopDataInfo->CountPurchase(3001, 1);
    // The dot goes out only when both the free daily row and the free weekly row have been taken.
    EXPECT_FALSE(Lines().DayWeekRed());

    const int limit = ConstInt("SUMMON_AD_DAILY_COUNT");
    for (int line = 0; line < ShopInfo::LineCount; ++line)
        Lines().AddAdCount(line, line == Partners ? 1 : limit);
    Lines().AddExp(Partners, 11);
    // The partner line has ads left, but the dot stays off right after one was watched; at 23:00
    // the same counts light it.
    EXPECT_FALSE(Lines().RedPoint());
    EXPECT_THAT(Saved("ShopInfo").Members().Keys(),
                ElementsAre("shopExps", "shopAdCount", "shopAdLastTime", "shopAdPlayTimes", "shopTime"));
    EXPECT_EQ(Saved("ShopInfo")["shopExps"].Items().at(Partners).ToJson(), R"({"id":2,"exp":11})");

    ReloadAt(January(4, 23));
    EXPECT_THAT(Lines().AdCounts, ElementsAre(limit, limit, 1));
    EXPECT_TRUE(Lines().RedPoint());
    Lines().AddAdCount(Partners, limit);
    SetNow(January(5, 6));
    // The clock alone clears nothing here: the counts stay full until the six o'clock crossing.
    EXPECT_FALSE(Lines().RedPoint());
    Player().SixClockCross(1, true);
    Reload();
    EXPECT_THAT(Lines().AdCounts, Each(0));
    // The play times are not reset with the counts. They grow by one for each AddAdCount call,
    // whatever amount it adds.
    EXPECT_THAT(Lines().AdPlayTimes, ElementsAre(1, 1, 2));
    EXPECT_EQ(Lines().ShopExps.At(Partners), 11);
}

}
}

/*
 * Checks the talent tree, whose nodes wait for their predecessors, and the mine research, which
 * runs by the clock. Time is moved by hand, and nothing happens by itself when it moves: the
 * institute compares its stamps with the clock when it is asked or loaded. The ad tests rely on
 * this, loading the same text at different hours.
 */
#include "Engine/Core/Clock.h"
#include "Game/Data/Institute/InstituteInfo.h"
#include "Game/Data/Talents/TalentInfo.h"
#include "Tests/Game/Data/Growth/GrowthTest.h"

namespace Tests
{

class TreesTest : public GrowthTest
{
protected:
    static void Pass(double seconds) { Clock::Get().SetNow(Now().AddSeconds(seconds)); }

    TalentInfo& Talents = *Player().TalentInfo;
    InstituteInfo& Institute = *Player().InstituteInfo;
};

TEST_F(TreesTest, ANodeOpensOnceAllItsPredecessorsAreComplete)
{
    const auto complete = [&](int id, int less = 0) {
        Talents.AddLevel(id, Talents.Talents.At(id).Config->MaxLevel - less);
    };
    ASSERT_THAT(Talents.Talents.At(8).Config->Pre, ElementsAre(5, 6, 7));
    EXPECT_EQ(Talents.GetStatus(1), NodeStatus::Unlock);

    // Node 7 is left one level short, so 8 stays locked although 5 and 6 are complete.
    complete(5);
    complete(6);
    complete(7, 1);
    EXPECT_EQ(Talents.GetStatus(5), NodeStatus::Max);
    EXPECT_EQ(Talents.GetStatus(8), NodeStatus::Lock);
    complete(7);
    EXPECT_EQ(Talents.GetStatus(8), NodeStatus::Unlock);
}

TEST_F(TreesTest, AResetRefundsEverySkillPoint)
{
    // A row may be null and is accepted. Node 8 has levels although its predecessors have none,
    // and the reset has to refund those too.
    Load(Talents, R"({"1":{"level":3},"2":null,"8":{"level":2}})");
    EXPECT_GT(Stat(PropType::AtkMarkup), 1);
    EXPECT_FALSE(Talents.RedPoint());

    Talents.Reset();
    EXPECT_EQ(Player().GetRes(ResourceType::SP),
              3 * Talents.Talents.At(1).Config->CostSp + 2 * Talents.Talents.At(8).Config->CostSp);
    EXPECT_EQ(Stat(PropType::AtkMarkup), 1);
    // The badge was dark for want of points; the refund lights it, unless gate 42 is shut.
    EXPECT_TRUE(Talents.RedPoint());
    SetGate(42, false);
    EXPECT_FALSE(Talents.RedPoint());
}

TEST_F(TreesTest, AResearchRunsByTheCalendarAndSpeedShortensIt)
{
    MineResearchConfig& row = Edit(Tables().GetMineResearch(1));
    row.PropType = PropType::ResearchSpeed;
    row.Values = {50, 60};
    row.MaxLevel = 2;
    // Minutes: the first level takes 600 * 60 = 36,000 seconds.
    row.ResearchTimes = {600, 30};
    EXPECT_FALSE(Institute.RedPoint());
    SetRes(ResourceType::MineCube, row.Expends.at(0));
    EXPECT_TRUE(Institute.RedPoint());

    Institute.AddLevelUp(1);
    Institute.SpeedUp();
    // Stops one second before the end, counting the time that the ad took off.
    Pass(36'000 - ConstDouble("MINE_RESEARCH_AD_SkipTime") - 1);
    EXPECT_FALSE(Institute.RedPoint());
    Pass(1);
    EXPECT_TRUE(Institute.RedPoint());

    Institute.LevelUp();
    // The second call finds no finished research and must not add a level.
    Institute.LevelUp();
    // The second level takes 30 minutes, 1800 seconds, and the 50 percent speed of level 1 makes
    // it 1800 / 1.5 = 1200.
    EXPECT_EQ(Institute.GetResearchSeconds(1), 1200);

    // The first round finishes level 2, and the second must not pass MaxLevel. The value of level
    // 2 replaces that of level 1: 60, not 110.
    for (int extra = 0; extra < 2; ++extra)
    {
        Institute.AddLevelUp(1);
        Institute.BigSpeedUp();
    }
    EXPECT_EQ(Institute.Researchs.At(1).Level, 2);
    EXPECT_THAT(Institute.GetAllPropDic(), ElementsAre(Pair(PropType::ResearchSpeed, 60)));
}

TEST_F(TreesTest, ResearchAdsAreCountedPerCalendarDay)
{
    Institute.UpdateAdTimes();
    Institute.AddLevelUp(1);
    Institute.SpeedUp();
    const std::string saved = Institute.Serialize().ToJson();
    TakeEvents();

    Pass(13 * 3600); // 23:00
    Load(Institute, saved);
    EXPECT_EQ(Institute.ShowAdTime, 1);
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // One in the morning: the day of the ads ends at midnight, not at six. The reset is saved,
    // unlike the load before.
    Pass(2 * 3600);
    Load(Institute, saved);
    EXPECT_EQ(Institute.ShowAdTime, 0);
    EXPECT_THAT(TakeEvents(), ElementsAre("InstituteInfo"));
}

TEST_F(TreesTest, ANewInstitutesAdsOutlastARestartThatDay)
{
    // Without a call of UpdateAdTimes first, the institute still has the stamp it was created
    // with, which is a day ahead.
    Institute.AddLevelUp(1);
    Institute.SpeedUp();
    const std::string saved = Institute.Serialize().ToJson();

    Pass(13 * 3600); // 23:00
    Load(Institute, saved);
    EXPECT_EQ(Institute.ShowAdTime, 1);
    Pass(3600); // The store's stamp is of this day.
    Institute.UpdateAdTimes();
    EXPECT_EQ(Institute.ShowAdTime, 1);
    Pass(24 * 3600);
    Load(Institute, Institute.Serialize().ToJson());
    EXPECT_EQ(Institute.ShowAdTime, 0);
}

}

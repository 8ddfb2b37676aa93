/*
 * Follows the battle pass through two short seasons: when it shows, what experience and purchases
 * give, which claims are saved and when tasks renew. SetUp unlocks the pass and moves on to the
 * first season, so each test starts at noon on the 6th with no experience. Experience comes in
 * through the player's resource event, while Deliver stands for the paid track. Several tests then
 * move the clock, with or without a reload, to see what a new day, week or season clears.
 */
#include "Game/Data/Offers/PassInfo.h"
#include "Tests/Game/Data/Economy/EconomyTest.h"

#include <set>

namespace Tests
{
namespace
{

constexpr int WeeklyTask = 30102;

/// The pass unlocks on the 4th. Its first season runs from the 6th to the 15th, its second from the 18th to the 27th.
class BattlePass : public EconomyTest
{
protected:
    // The order matters: the tables must be in place before the level opens the gate, since that
    // day starts the count. Unlocked on the 4th with a wait of 2 days, the pass stays hidden until
    // the 6th.
    void SetUp() override
    {
        Reload();
        WriteTable("pass", R"({"1":{"unlocktime":2,"time":10},"2":{"unlocktime":2,"time":10}})");
        ChangeTable("const", R"({"PASS_MAX_Level":{"strVal":"12"},"PASS_Chest_Exp":{"strVal":"100"},
                                 "PASS_Chest_MAX_COUNT":{"strVal":"3"}})");
        EXPECT_FALSE(Pass().IsUnlocked());
        ReachLevel(Tables().GetLevelUnlock(46)->UnlockValue);
        EXPECT_FALSE(Pass().IsShowPassBtn());
        ReloadAt(January(6, 12));
        EXPECT_TRUE(Pass().IsShowPassBtn());
    }

    static PassInfo& Pass() { return *Player().PassInfo; }
    static void Earn(int exp) { Player().OnGetResource(ResourceType::PassExp, exp, GainSource::None); }

    static std::pair<int, int> Level()
    {
        int remain = 0;
        const int level = Pass().GetPassLevel(remain);
        return {level, remain};
    }

    /// The index of the first level to claim, or -1.
    static int FirstToClaim()
    {
        int index = 0;
        return Pass().AllPermitHaveRed(index) ? index : -1;
    }
};

TEST_F(BattlePass, SeasonsWaitRunAndEndAtMidnight)
{
    double remain = 0;
    EXPECT_EQ(Pass().GetCurPassConfig(remain)->Id, 1);
    // From noon on the 6th the remaining time reaches the end of the 15th; the added second
    // carries the sum into the 16th.
    EXPECT_EQ(Now().AddSeconds(remain + 1).Date(), January(16));
    for (const auto& [moment, shown] : {std::pair{January(15, 23, 59), true},
                                        {January(16), false},
                                        {January(17, 23, 59), false},
                                        {January(18), true}})
    {
        SetNow(moment);
        EXPECT_EQ(Pass().IsShowPassBtn(), shown) << moment.ToString();
    }
    EXPECT_EQ(Pass().PassId(), 2);

    // Past the last season the last row is still returned, so callers must look at the negative
    // remaining time.
    SetNow(January(10'000));
    EXPECT_FALSE(Pass().IsShowPassBtn());
    EXPECT_EQ(Pass().GetCurPassConfig(remain)->Id, Tables().GetPassConfigDic().Keys().back());
    EXPECT_LT(remain, 0);
}

TEST_F(BattlePass, ClaimsLastForTheSeasonAndOnlyTheChestCountBeyondIt)
{
    // 250 experience makes level 2 with 50 left over, and Deliver adds ten levels. It also opens
    // the paid rewards, so level 1, index 0, has something to claim again after its free reward
    // was taken.
    Earn(250);
    Pass().PassGetReward(1, PassInfo::Free);
    EXPECT_EQ(FirstToClaim(), 1);
    Pass().Deliver();
    EXPECT_THAT(Level(), Pair(12, 50));
    EXPECT_EQ(FirstToClaim(), 0);
    Pass().PassGetReward(1, PassInfo::Paid);
    Pass().SetGotMoreCount(2);

    ReloadAt(January(15, 23));
    EXPECT_EQ(FirstToClaim(), 1);
    const JsonData saved = Saved("PassInfo");
    EXPECT_THAT(saved.Members().Keys(), ElementsAre("UnlockPassTime", "ActivePassTime", "CurPassKey", "CurWeekTime",
                                                    "CurDayTime", "DayTask", "DayTaskProgress", "WeekTaskProgress",
                                                    "PassGotRecord", "GotMoreCount", "PassId", "Bought"));
    // The season is saved as starting at midnight, not at the noon when the player came in.
    EXPECT_EQ(saved["ActivePassTime"].AsLong(), January(6).ToFileTime());
    EXPECT_EQ(saved["CurPassKey"].AsString(), "permit_id_1");
    // An entry reads level, free claimed, paid claimed. Level 1 has both, and the record runs up
    // to the last level, 12.
    EXPECT_THAT(saved["PassGotRecord"].AsString(), AllOf(StartsWith("1,1,1;2,0,0;"), EndsWith(";12,0,0")));
    EXPECT_TRUE(saved["Bought"].AsBool());

    ReloadAt(January(18, 1));
    EXPECT_FALSE(Pass().IsBoughtPass());
    EXPECT_THAT(Level(), Pair(0, 0));
    EXPECT_EQ(Pass().GotMoreCount(), 2);
    Earn(100);
    EXPECT_EQ(FirstToClaim(), 0);
}

TEST_F(BattlePass, ATrackThatIsPaidAsTheSeasonTurnsBelongsToTheNewOne)
{
    SetNow(January(18));
    // The store has not yet looked at the new season when the purchase arrives. Deliver has to
    // turn the season first, or the reload would clear the track along with the old one.
    Pass().Deliver();
    Reload();
    EXPECT_TRUE(Pass().IsBoughtPass());
    EXPECT_THAT(Level(), Pair(10, 0));
}

TEST_F(BattlePass, ExperienceBeyondTheLastLevelOpensALimitedNumberOfChests)
{
    // Experience adds up from row to row, while the second number replaces the count of chests
    // taken. Twelve levels use 1200, so the first chest waits at 1300, not at 1299. At 2399 eleven
    // chests are earned, but the limit of 3 ends them.
    for (const auto& [gained, taken, waits] :
         {std::tuple{1299, 0, false}, {1, 0, true}, {99, 1, false}, {1000, 2, true}, {0, 3, false}})
    {
        Earn(gained);
        Pass().SetGotMoreCount(taken);
        EXPECT_EQ(Pass().HasExtraChest(), waits) << gained << " " << taken;
    }
}

TEST_F(BattlePass, TasksRenewEachDayAndEachMonday)
{
    const QuestList today = Pass().GetDayTaskListByCache();
    // The set removes repeats, so its size of 3 proves that three different daily tasks were
    // drawn.
    ASSERT_THAT(std::set(today.begin(), today.end()), AllOf(SizeIs(3), Each(Field(&QuestConfig::UpdateCycle, 1))));
    const int daily = today[0]->Id;
    Quests().QuestAdd(today[0]->ActiveId, today[0]->Max);
    Quests().QuestAdd(QuestActiveId::UseShovel, Tables().GetQuest(WeeklyTask)->Max);
    EXPECT_TRUE(Pass().TaskHaveRed());
    Pass().GetTaskReward(daily);
    EXPECT_FALSE(Pass().TaskHaveRed()) << "the weekly tasks need the paid track";
    Pass().Deliver();
    EXPECT_TRUE(Pass().TaskItemHaveRed(*Tables().GetQuest(WeeklyTask)));
    Pass().GetTaskReward(WeeklyTask);

    Reload();
    EXPECT_TRUE(Pass().IsTaskGotReward(daily));
    // The 10th is a Sunday: the daily claim has lapsed, but the week still dates from Monday the
    // 4th.
    ReloadAt(January(10, 12));
    EXPECT_FALSE(Pass().IsTaskGotReward(daily));
    EXPECT_TRUE(Pass().IsTaskGotReward(WeeklyTask));
    EXPECT_EQ(Pass().CurWeekTime(), January(4).ToFileTime());
    RunOverMidnight(11);
    EXPECT_FALSE(Pass().IsTaskGotReward(WeeklyTask));
    EXPECT_EQ(Pass().CurDayTime(), January(11).ToFileTime());
}

TEST_F(BattlePass, AClaimWhoseEntryIsMissingIsRecordedAllTheSame)
{
    LoadWithMember("PassInfo", "WeekTaskProgress", "");
    Pass().GetTaskReward(WeeklyTask);
    LoadWithMember("PassInfo", "PassGotRecord", "2,1,0;1,1;three,0,0;");
    // "1,1" lacks a field and "three" is no number. Both are dropped with an error, while the good
    // entry for level 2 stays and the claim of level 3 is added behind it.
    EXPECT_THAT(TakeErrors(), SizeIs(2));
    Pass().PassGetReward(3, PassInfo::Paid);
    EXPECT_EQ(Saved("PassInfo")["PassGotRecord"].AsString(), "2,1,0;3,0,1");
    EXPECT_EQ(Saved("PassInfo")["WeekTaskProgress"].AsString(), "30102,0,1");
    // Only the progress of task 7 changes, from 0 to 5; its claimed mark of 1 is kept.
    EXPECT_EQ(PassInfo::GetNewTaskProgress("7,0,1;8,0,0;", 7, 5), "7,5,1;8,0,0");
}

}
}

/*
 * Checks the quest counters and the two features that read them, the daily tasks and the main
 * quest line. One QuestAdd feeds separate counters for several families, which are saved as a
 * single text but reset at different times. Daily tasks are paid from their own counters, whereas
 * the main line keeps a count of its own for kills. The three suite names are aliases of one
 * fixture, so that the results are grouped by feature.
 */
#include "Game/Data/Quests/DailyTaskInfo.h"
#include "Game/Data/Quests/MainLineInfo.h"
#include "Game/Utility/Unlocks.h"
#include "Tests/Game/Data/Economy/EconomyTest.h"

namespace Tests
{
namespace
{

using enum QuestActiveId;
using QuestCounters = EconomyTest;
using DailyTasks = EconomyTest;
using MainLine = EconomyTest;

constexpr int KillTask = 10001;
constexpr int AdTask = 10008;

TEST_F(QuestCounters, AreSavedAsOneTextAndStopAtTheLargestInt)
{
    Quests().QuestAdd(DefeatEnemy, std::numeric_limits<int>::max());
    Quests().QuestAdd(DefeatEnemy, 5);
    // With true as the last argument the number replaces the count instead of adding to it, so 40
    // followed by 35 is saved as 35.
    Quests().QuestAdd(ClearStage, 40, true);
    Quests().QuestAdd(ClearStage, 35, true);
    Reload();
    // Each entry is family, kind, count. Adding 5 to the largest int leaves it there instead of
    // wrapping round to a negative number.
    EXPECT_THAT(Quests().Serialize()["QuestInfo"].AsString(),
                AllOf(StartsWith("MainLine,1,2147483647;Pass,1,2147483647;DailyTask,1,2147483647;MainLine,2,35;"),
                      HasSubstr(";MainLine,11,1;Pass,11,0;DailyTask,11,0;"),
                      HasSubstr(";DailyTask,34,0;SevenTask,40001,35;SevenTask,40002,1;")));
}

TEST_F(QuestCounters, ReadTheOlderFormAndSurviveABadEntry)
{
    LoadWith("QuestInfo", R"({"201":{"Count":7},"101":{"Count":3},"305":{"Count":4},"40001":{"Count":2}})");
    EXPECT_THAT(Quests().Serialize()["QuestInfo"].AsString(),
                AllOf(StartsWith("MainLine,1,7;Pass,1,0;DailyTask,1,3;"), HasSubstr(";Pass,5,4;"),
                      HasSubstr(";SevenTask,40001,2;")));

    // The entry with a missing field and the one with a bad number are reported. The unknown
    // family and the empty entry pass silently, and the last entry is still read.
    LoadWith("QuestInfo", R"({"QuestInfo":"MainLine,1;Pass,x,2;Other,1,1;;MainLine,3,9"})");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("MainLine,1"), HasSubstr("Pass,x,2")));
    EXPECT_EQ(Quests().GetQuestMainLineCount(BossRush), 9);
    EXPECT_EQ(Quests().GetQuestMainLineCount(EnhanceATK), 0);
}

TEST_F(QuestCounters, EachFamilyResetsOnItsOwnCycle)
{
    Quests().QuestAdd(DefeatEnemy, 8);
    Player().UseRes(ResourceType::Pix, 3, SpendSource::None);
    const auto counts = [] {
        return std::vector{Quests().GetQuestPassCount(DefeatEnemy), Quests().GetQuestDailyTaskCount(DefeatEnemy),
                           Quests().GetQuestPassCount(UseShovel), Quests().GetQuestMainLineCount(DefeatEnemy)};
    };
    ReloadAt(January(5, 5));
    // At 5:00 the pass's kills have gone with midnight, but the daily tasks' kills wait for 6:00.
    // The shovels are a weekly count and last until Monday the 11th, and the main line keeps its
    // kills throughout.
    EXPECT_THAT(counts(), ElementsAre(0, 8, 3, 8));
    ReloadAt(January(10, 23));
    EXPECT_THAT(counts(), ElementsAre(0, 0, 3, 8));
    RunOverMidnight(11);
    EXPECT_THAT(counts(), ElementsAre(0, 0, 0, 8));
    EXPECT_EQ(Quests().GetQuestPassCount(WeeklySign), 1);
}

TEST_F(DailyTasks, PayOnceUntilSixOClock)
{
    const int reward = Tables().GetQuest(KillTask)->Count;
    EXPECT_FALSE(Player().DailyTaskInfo->RedFlag());
    Quests().QuestAdd(DefeatEnemy, Tables().GetQuest(KillTask)->Max);
    EXPECT_TRUE(Player().DailyTaskInfo->RedFlag());

    Listen({GameDataEvents::DAILY_TASK_CHANGED, GameDataEvents::GAME_DATA_CHANGED});
    Player().DailyTaskInfo->GetDailyTask(KillTask);
    // Listeners hear of the claim before the three stores are saved.
    EXPECT_THAT(TakeEvents(), ElementsAre("DailyTaskChanged", "AssetsInfo", "QuestInfo", "DailyTaskInfo"));
    EXPECT_THAT(SavedText("DailyTaskInfo"), StartsWith(R"({"10001":{"Id":10001,"Got":true,"Ad":false},"10002":)"));

    ReloadAt(January(5, 5, 59));
    EXPECT_FALSE(Player().DailyTaskInfo->RedFlag());
    // The second claim, a minute before the reset, must neither pay again nor count as another
    // completed task.
    Player().DailyTaskInfo->GetDailyTask(KillTask);
    EXPECT_EQ(Gems(), reward);
    EXPECT_EQ(Quests().GetQuestDailyTaskCount(CompleteDailyQuest), 1);

    ReloadAt(January(5, 6));
    EXPECT_FALSE(Player().DailyTaskInfo->GetDailyTaskGotById(KillTask));
    EXPECT_FALSE(Player().DailyTaskInfo->DailyTaskIsFinshWithOutAd(KillTask));
}

TEST_F(DailyTasks, AnAdTaskWaitsForItsAd)
{
    DailyTaskInfo& tasks = *Player().DailyTaskInfo;
    Quests().QuestAdd(WatchAds, Tables().GetQuest(AdTask)->Max);
    EXPECT_TRUE(tasks.RedFlag());
    EXPECT_FALSE(tasks.DailyTaskIsFinsh(AdTask));
    // AdFinished pays by itself, with no claim after it, so a repeated report must not pay twice.
    tasks.AdFinished(AdTask);
    tasks.AdFinished(AdTask);
    EXPECT_TRUE(tasks.DailyTaskIsFinsh(AdTask));
    EXPECT_EQ(Gems(), Tables().GetQuest(AdTask)->Count);
}

TEST_F(MainLine, KillsCountOnlyForTheCurrentQuestAndOtherKindsFromTheStart)
{
    Quests().QuestAdd(DefeatEnemy, 1000);
    Quests().QuestAdd(EnhanceATK, 1000, true);
    Player().MainLineInfo->UpdataDic(1);
    // The thousand kills made beforehand are ignored: the current quest 20001 has only the one
    // passed to UpdataDic.
    EXPECT_EQ(SavedText("MainLineInfo"), R"({"FinishedId":20000,"UpdataId":20001,"UpdateCount":1})");

    Reload();
    MainLineInfo& chain = *Player().MainLineInfo;
    // With 1 saved, Max - 2 more leaves the quest one short, and the next kill completes it.
    chain.UpdataDic(Tables().GetQuest(20001)->Max - 2);
    EXPECT_FALSE(chain.MainLineIsFinsh());
    chain.UpdataDic(1);
    EXPECT_TRUE(chain.MainLineIsFinsh());

    chain.FinishMainLine(false);
    EXPECT_EQ(Gems(), Tables().GetQuest(20001)->Count);
    // The following quest is finished at once, because its kind was counted from the start.
    EXPECT_TRUE(chain.MainLineIsFinsh());
    EXPECT_EQ(SavedText("MainLineInfo"), R"({"FinishedId":20001,"UpdataId":0,"UpdateCount":0})");
}

TEST_F(MainLine, OpensGatesThatStayOpenAndPaysNothingBeyondItsEnd)
{
    constexpr int GearGate = 15;
    while (Player().MainLineInfo->GetMainLineUnLockIndex() <= Tables().GetLevelUnlock(GearGate)->UnlockValue)
    {
        EXPECT_FALSE(CommonUtils::GetLevelUnlockValue(GearGate));
        // Passing true moves the chain on without paying, which is why there are still no gems
        // after the loop.
        Player().MainLineInfo->FinishMainLine(true);
    }
    EXPECT_TRUE(CommonUtils::GetLevelUnlockValue(GearGate));
    EXPECT_EQ(Gems(), 0);

    LoadWith("MainLineInfo", R"({"FinishedId":40000})");
    // At the end of the chain the index is -1, which is below the gate's value, yet the gate must
    // stay open.
    EXPECT_EQ(Player().MainLineInfo->GetMainLineUnLockIndex(), -1);
    EXPECT_TRUE(CommonUtils::GetLevelUnlockValue(GearGate));
    Player().MainLineInfo->FinishMainLine(false);
    EXPECT_EQ(Gems(), 0);
}

}
}

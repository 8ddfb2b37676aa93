/*
 * Checks the seven-day challenge and the seven-day login rewards against a clock that the tests
 * move by hand. Most tests open a gate by reaching its unlock level, step over midnights with
 * SetNow, RunOverMidnight or ReloadAt, and then compare what can be claimed. Claims are made by
 * setting IsGet directly, so they outlast a reload only after Save.
 */
#include "Framework/Runtime/EventBus.h"
#include "Game/Data/Activities/ActivityInfo.h"
#include "Game/Data/Activities/SevenChallengeInfo.h"
#include "Game/Data/Activities/SevenLoginInfo.h"
#include "Tests/Game/Data/Economy/EconomyTest.h"

namespace Tests
{
namespace
{

using enum QuestActiveId;

class SevenDays : public EconomyTest
{
protected:
    // Reaches the level that opens the gate, then broadcasts the event; the tests take the two
    // together as the start of the challenge.
    static void Begin()
    {
        ReachLevel(Tables().GetLevelUnlock(ActivityInfo::SevenChallengeGate)->UnlockValue);
        Events().Broadcast(GameDataEvents::LEVEL_BATTLE_PASS);
    }

    static std::vector<int> DaysToClaim()
    {
        bool any = false;
        std::vector<int> days;
        Player().SevenChallengeInfo->GetTaskRedPoint(any, days);
        // The flag and the list come from one call and must agree: the flag is set exactly when
        // some day has a claim.
        EXPECT_EQ(any, !days.empty());
        return days;
    }
};

TEST_F(SevenDays, TheChallengeBeginsOnceOnTheDayThatItsGateOpens)
{
    EXPECT_EQ(SavedText("ActivityInfo"), R"({"1":{"beginTime":-1}})");
    ReloadAt(January(6, 15));
    const int signs = Quests().GetQuestMainLineCount(WeeklySign);
    Begin();
    ReloadAt(January(7, 15));
    Begin();
    // The first Begin came at 15:00 on the 6th, but midnight of that day is stored. The second, a
    // day later, moves neither this time nor the count of signs.
    EXPECT_EQ(Saved("ActivityInfo")["1"]["beginTime"].AsLong(), January(6).ToFileTime());
    EXPECT_EQ(Quests().GetQuestMainLineCount(WeeklySign), signs + 1);

    // This save has no entry "1". The challenge then stands at day 1, and no further sign is
    // counted.
    LoadWith("ActivityInfo", R"({"2":{"beginTime":5}})");
    EXPECT_EQ(Player().ActivityInfo->GetDay(ActivityType::SevenChallenge), 1);
    EXPECT_EQ(Quests().GetQuestMainLineCount(WeeklySign), signs + 1);
}

TEST_F(SevenDays, ARealTimeTaskCountsFromItsDayAndANamedTaskAlone)
{
    ChangeTable("quest", R"({"40015":{"activeId":25,"updateType":1},"40001":{"activeId":25,"updateType":2},
                             "40003":{"activeId":25,"updateType":2}})");
    Quests().QuestAdd(ObtainIdleReward, 1);
    Begin();
    Quests().QuestAdd(ObtainIdleReward, 10);
    RunOverMidnight(5);
    Quests().QuestAdd(ObtainIdleReward, 100, false, 40003);
    // 1 is added before the challenge, 10 on its first day and 100 after midnight, named for
    // 40003. Task 40015, with updateType 1, has only the 100, although another task was named. The
    // tasks with updateType 2 keep the earlier 1 + 10, and of these only 40003 gets the 100 as
    // well.
    EXPECT_EQ(Quests().GetQuestSevenTaskCount(40015), 100);
    EXPECT_EQ(Quests().GetQuestSevenTaskCount(40001), 11);
    EXPECT_EQ(Quests().GetQuestSevenTaskCount(40003), 111);
}

TEST_F(SevenDays, TasksOpenAtMidnightSharpAndClaimsLast)
{
    Quests().QuestAdd(ClearStage, 1000, true);
    EXPECT_THAT(DaysToClaim(), IsEmpty());
    Begin();
    // One minute before midnight only day 1 is open; at 0:00 sharp day 2 joins it.
    SetNow(January(4, 23, 59));
    EXPECT_THAT(DaysToClaim(), ElementsAre(1));
    SetNow(January(5));
    EXPECT_THAT(DaysToClaim(), ElementsAre(1, 2));

    for (int id = 1; id <= Tables().GetSevenReward(1)->Num; ++id)
    {
        // Asked before each claim, so the chest must still be closed when all but one of the Num
        // tasks are claimed.
        EXPECT_FALSE(Player().SevenChallengeInfo->GetChestRedPoint());
        Player().SevenChallengeInfo->TaskList.At(id).IsGet = true;
    }
    EXPECT_TRUE(Player().SevenChallengeInfo->GetChestRedPoint());
    Player().SevenChallengeInfo->ChestRewardList.At(1).IsGet = true;
    Player().SevenChallengeInfo->Save();

    Reload();
    EXPECT_THAT(DaysToClaim(), ElementsAre(2));
    EXPECT_FALSE(Player().SevenChallengeInfo->GetChestRedPoint());
    EXPECT_THAT(SavedText("SevenChallengeInfo"), AllOf(StartsWith(R"({"taskList":{"1":{"isGet":true},)"),
                                                       HasSubstr(R"("chestRewardList":{"1":{"isGet":true},)")));
}

TEST_F(SevenDays, LoginRewardsFallDueDayByDayAndKeep)
{
    // Counts the rewards that can be claimed now; those already claimed drop out.
    const auto due = [] {
        const SevenLoginInfo& login = *Player().SevenLoginInfo;
        return std::ranges::count_if(login.RewardList, [&](const auto& entry) { return login.IsDue(entry.second); });
    };
    EXPECT_FALSE(Player().SevenLoginInfo->GetIsRedPoint());
    ReachLevel(Tables().GetLevelUnlock(SevenLoginInfo::Gate)->UnlockValue);
    SetNow(January(4));
    EXPECT_TRUE(Player().SevenLoginInfo->GetIsRedPoint());
    EXPECT_EQ(due(), 1);

    Player().SevenLoginInfo->RewardList.At(1).IsGet = true;
    Player().SevenLoginInfo->Save();
    EXPECT_THAT(SavedText("SevenLoginInfo"),
                EndsWith(R"("7":{"isGet":false},"beginDay":)" + ToText(January(4).ToFileTime()) + "}"));
    ReloadAt(January(7, 12));
    // Days 4 to 7 make four rewards, less the one claimed. By the 30th all seven have fallen due,
    // which leaves six.
    EXPECT_EQ(due(), 3);
    ReloadAt(January(30));
    EXPECT_EQ(due(), 6);
}

}
}

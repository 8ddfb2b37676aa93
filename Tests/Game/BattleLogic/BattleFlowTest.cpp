/*
 * Plays whole battles against small waves and checks their outcome: wins, defeats, gold, enemies
 * left on the field and the time that delayed effects take. A test enters a stage, starts a wave
 * from its text, lets time run and reads the battle manager or the counters in Ring. Several tests
 * break in while something is still loading or walking in, to see that late arrivals add nothing.
 * The last one fights for an hour and compares resource counts taken early and late.
 */
#include "Engine/Core/ObjectStore.h"
#include "Engine/Tasks/Scheduler.h"
#include "Framework/Runtime/ResourceManagement/AssetManager.h"
#include "Game/Data/Quests/QuestInfo.h"
#include "Tests/Game/BattleLogic/BattleTest.h"

namespace Tests
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using BattleFlowTest = BattleTest;

TEST_F(BattleFlowTest, AWaveTextGivesItsEntriesInOrder)
{
    // Each entry is an enemy and a count, and empty entries are skipped. The unknown 999 passes
    // here because its count is 0; with a count of 1 it throws below, as do a missing count and
    // one that is not a number.
    EXPECT_THAT(DorvoEnemyGroup(";;101,2;999,0;103,1;").EnemyIdList, ElementsAre(Slime, Slime, SlimeKing));
    for (const char* wave : {"101", "101,x", "999,1"})
        EXPECT_THROW(DorvoEnemyGroup{wave}, Error) << wave;
}

TEST_F(BattleFlowTest, AWaveIsWonOnceAndItsGoldArrivesWhole)
{
    EnterStage();
    const double gold = Player().GetRes(ResourceType::Gold);
    Fight(DorvoEnemyGroup("101,9"), {.MultiHP = 0.01, .MultiAttack = 0, .MultiGold = 3}, false);
    Run(40);
    EXPECT_EQ(Ring->Wins, 1);
    EXPECT_THAT(Ring->Hits, SizeIs(9)); // No shot was wasted on an enemy that was booked to die.
    // Nine enemies at 5 gold, times 3, give 135.
    EXPECT_EQ(Player().GetRes(ResourceType::Gold) - gold, 9 * 5 * 3);
}

TEST_F(BattleFlowTest, AnEmptyWaveAndAnEnemyThatCannotBeMadeDoNotStall)
{
    ChangeTable("enemy", R"({"102": {"viewUrl": "nobody"}})");
    EnterStage();
    Fight(DorvoEnemyGroup(""));
    Step(2);
    // Enemy 102 cannot be loaded, so the wave has to be won by beating 101 alone. With the empty
    // wave that makes two wins.
    Fight(DorvoEnemyGroup("102,1;101,1"), {.MultiHP = 0.01});
    Run(10);
    EXPECT_EQ(Ring->Wins, 2);
    EXPECT_THAT(TakeErrors(), Contains("Loading nobody Failed!"));
}

TEST_F(BattleFlowTest, ASpawnThatOutlivesARestartAddsNothingToTheNewWave)
{
    EnterStage();
    Fight(DorvoEnemyGroup("101,12"));
    Step(5); // The first template is loading.
    Battle().StopBattle();
    // Twelve slimes were due in the stopped wave. The new one holds a single enemy, so one late
    // arrival would raise the count.
    Spar("103,1");
    EXPECT_THAT(Battle().GetCurEnemy(), SizeIs(1));
}

TEST_F(BattleFlowTest, TheHerosFallLosesTheBattleUnlessItIsStoppedFirst)
{
    EnterStage();
    for (const bool stopped : {false, true})
    {
        // The hero fell in the round before, so it needs reviving before it can fight again.
        Battle().ReviveRole();
        Fight(DorvoEnemyGroup("101,3"), {.MultiHP = 1e9, .MultiAttack = 1e9});
        RunUntil([] { return Battle().GetBattleState() == DorvoBattleState::SBS_Stop; });
        if (stopped)
            Battle().StopBattle();
        Run(2);
        // The counter runs on through both rounds. The first adds the defeat, and a second one
        // would mean that stopping came too late to prevent it.
        EXPECT_EQ(Ring->Defeats, 1);
        EXPECT_THAT(Battle().GetCurEnemy(), IsEmpty());
    }
}

// A timer that must run for more than its time acts on the frame after the one that completes it.
TEST_F(BattleFlowTest, WhatWaitsForMoreThanItsTimeActsOnTheFrameAfterIt)
{
    ChangeTable("prop", R"({"4": {"base": 0}})"); // A hero that never shoots books no death.
    EnterStage();
    Spar("101,1");
    DorvoRoleActor& hero = *Battle().GetRoleActor();
    DorvoEnemyActor& enemy = *Battle().GetCurEnemy().at(0);
    // Returns the number of frames stepped, 0 if the condition already holds. The limit of 1000
    // turns an endless wait into a failed comparison.
    const auto framesUntil = [this](const std::function<bool()>& happened) {
        int frames = 0;
        for (; !happened() && frames < 1000; ++frames)
            Step();
        return frames;
    };
    const auto gold = [] { return Player().GetRes(ResourceType::Gold); };
    const auto kills = [] { return Player().QuestInfo->GetQuestDailyTaskCount(QuestActiveId::DefeatEnemy); };

    // The kill and gold flushes, a second apart.
    Battle().OnEnemyDead(1);
    const double firstGold = gold();
    // The flush timer may be anywhere in its second. Waiting for one flush puts the test at the
    // start of a period, so that the next can be counted in frames.
    framesUntil([&] { return gold() != firstGold; });
    Battle().OnEnemyDead(1);
    const double secondGold = gold();
    const int killed = kills();
    // 60 frames complete the second, and the flush comes on the one after. The kill is counted by
    // the same flush.
    EXPECT_EQ(framesUntil([&] { return gold() != secondGold; }), 61);
    EXPECT_EQ(kills(), killed + 1);

    // HP comes back once a second.
    hero.OnHurt(50, false, 0);
    const double hurt = hero.GetData().CurHp;
    // Waits for one recovery first, for the same reason as with the gold.
    framesUntil([&] { return hero.GetData().CurHp != hurt; });
    hero.OnHurt(50, false, 0);
    const double hurtAgain = hero.GetData().CurHp;
    EXPECT_EQ(framesUntil([&] { return hero.GetData().CurHp != hurtAgain; }), 61);

    // A death that was booked and never came is forgotten after two seconds.
    enemy.PreDead(enemy.GetData().CurHp);
    // The whole of the enemy's HP was booked, so it counts as dying until two seconds, 120 frames,
    // and one more have passed.
    EXPECT_EQ(framesUntil([&] { return !enemy.IsPreOrDead(); }), 121);
}

TEST_F(BattleFlowTest, AFieldClearedDuringTheWalkInStaysClear)
{
    EnterStage();
    Fight(DorvoEnemyGroup("101,1"), {}, false);
    Run(1);
    // The enemies are still walking in. When that walk would have ended, the battle must not
    // start.
    Battle().ClearScene();
    Run(3);
    EXPECT_EQ(Battle().GetBattleState(), DorvoBattleState::SBS_Stop);
}

TEST_F(BattleFlowTest, FormationChangesDuringALoadLeaveOnePartnerInASlot)
{
    EnterStage();
    // All three are asked for before the first has loaded. The first and last are the same
    // partner, so a late load cannot be told apart by its id alone, and one Pip must remain.
    for (const int partner : {Pip, Mossy, Pip})
        Enlist(0, partner);
    Step(5);
    ASSERT_THAT(Battle().GetPartnerList(), SizeIs(1));
    EXPECT_EQ(Battle().GetPartnerList()[0]->GetPartnerId(), Pip);
}

TEST_F(BattleFlowTest, NothingGrowsInAnHourWithFivePartnersAndSixSkills)
{
    EnterStage();
    for (int site = 0; site < DorvoBattleManager::PartnerSlots; ++site)
        Enlist(site, Pip + site);
    // Each win starts the next wave, so the battle goes on by itself after the call below.
    Ring->AfterWin = [] { Fight(DorvoEnemyGroup("101,4;102,3;103,1"), {30, 0.01, 30, 0.01, 1}, false); };
    Ring->AfterWin();

    // The counts are taken as the next wave walks in, and the skills go on until then: the shots alone take some three
    // minutes over a wave's boss.
    const auto fightFor = [this](int minutes) {
        constexpr std::array Skills{2101, 2103, 2104, 2105, 2108, 2109};
        const int perSecond = ToInt(1 / Runtime::FrameTime);
        const int frames = minutes * 60 * perSecond;
        for (int frame = 0; frame < frames || Battle().GetBattleState() != DorvoBattleState::SBS_MoveIng; ++frame)
        {
            // Past the asked time the loop still waits for a wave to walk in, and this ends the
            // wait if none does.
            if (frame > frames + 3 * 60 * perSecond)
                throw Error("no wave was won in three minutes of skills");
            // Releases one skill a second in turn: second 0 uses 2101, second 1 uses 2103, and
            // second 6 starts over.
            if (frame % perSecond == 0)
                Battle().ReleaseSkillAsync(Skills.at(static_cast<size_t>(frame / perSecond) % Skills.size())).Forget();
            Step();
        }
        return std::array{ObjectStore::Get().Count(), Tweens::Get().Count(), Scheduler::Get().TaskCount(),
                          Assets().HoldCount()};
    };
    const auto early = fightFor(5);
    const auto late = fightFor(55);

    // Room for what one wave may have in use, in the order of the counts above: objects, tweens,
    // tasks, asset holds. Anything left over from wave after wave outgrows it in 55 minutes.
    constexpr std::array OneWave{200U, 30U, 15U, 15U};
    for (size_t i = 0; i < early.size(); ++i)
        EXPECT_LE(late.at(i), early.at(i) + OneWave.at(i)) << i;
    // Without enough wins, steady counts could just mean that the battle stood still.
    EXPECT_GT(Ring->Wins, 30);
}

}
}

/*
 * Checks how the main line moves between waves, boss and loop, and that leaving it or changing the
 * hero at an awkward moment leaves nothing behind. The tests launch a whole session, then report
 * wins and defeats themselves through the battle's events instead of waiting for a fight to end.
 * Results are read from the saved progress and from which panels show.
 */
#include "Engine/UI/Controls/Slider.h"
#include "Game/BattleLogic/Actors/DorvoRoleActor.h"
#include "Game/BattleLogic/Modes/BattleShows.h"
#include "Game/Data/Hero/RoleInfo.h"
#include "Game/Data/Progress/FlyBoxInfo.h"
#include "Tests/Game/Support/SessionTest.h"

namespace Tests
{
namespace
{

using testing::HasSubstr;
using enum DorvoBattleModel;

/// The tests decide the fights: nobody can hurt anybody much.
struct LevelSystemTest : SessionTest
{
    void SetUp() override { WriteTable("prop", R"({"1": {"base": 0}, "2": {"base": 1000000000}})"); }

    void LaunchAt(int level, DorvoBattleModel model)
    {
        // The first launch provides the progress to write to; the second starts the game from what
        // was written.
        Launch();
        Progress().SetLevelId(level);
        Progress().SetLevelBattleModel(model);
        Launch();
    }

    static void WinWaves(int count)
    {
        for (int wave = 0; wave < count; ++wave)
        {
            // The fight is stopped before its win is reported, so it cannot report a result of its
            // own as well.
            Battle().StopBattle();
            Battle().OnBattleWinStep();
        }
    }

    void Lose()
    {
        Battle().OnBattleFail(BattleFailType::RoleDead);
        Run(1);
    }

    void AwaitBoss()
    {
        RunUntil([] { return Shows("_BossPanel"); });
    }

    static void Challenge() { Main().CallUIEvent("OnViewBattleBossBtnClicked"); }
    static float BossTime() { return At("_BossPanel/_Slider").GetComponent<Slider>()->Value(); }

    void ChangeHero()
    {
        Player().RoleInfo->AddHero(41102);
        Player().RoleInfo->ChangeRoleId(41102);
    }
};

TEST_F(LevelSystemTest, DefeatsLoopThenFallBackButNeverBelowTheFirstLevel)
{
    LaunchAt(2, ContinueLevel);
    // The first defeat keeps level 2 and changes to looping, the second falls back to 1, and the
    // third has nowhere lower to go.
    for (const int level : {2, 1, 1})
    {
        Lose();
        EXPECT_EQ(Progress().LevelId(), level);
        EXPECT_EQ(Progress().LevelBattleModel(), LoopLevel);
    }
    // Four waves lead to the boss when levels continue, so nine would be more than enough if
    // looping did not hold it back.
    WinWaves(9);
    Run(3);
    EXPECT_TRUE(Shows("_LoopPanel"));
    EXPECT_FALSE(Shows("_BossPanel"));
}

TEST_F(LevelSystemTest, TheBossClockStandsInAPauseAndItsEndKeepsTheLevel)
{
    WriteTable("const", R"({"LIMITTIME_BOSSRUSH": {"strVal": "9"}})");
    LaunchAt(3, LoopLevel);
    Challenge();
    Events().Broadcast(GameDataEvents::BATTLE_PAUSE);
    // Pauses do not stack: two of them are ended by the single continue below.
    Events().Broadcast(GameDataEvents::BATTLE_PAUSE);
    AwaitBoss();
    Run(20);
    // The boss panel opens in spite of the pause, but its clock has to stay full.
    EXPECT_EQ(BossTime(), 1);

    Events().Broadcast(GameDataEvents::BATTLE_CONTINUE);
    Run(4);
    EXPECT_NEAR(BossTime(), 0.6, 0.01);
    Run(6);
    EXPECT_TRUE(Shows("_LoopPanel"));
    EXPECT_EQ(Progress().LevelId(), 3);
}

TEST_F(LevelSystemTest, ASavedLevelBeyondTheTableIsTheLastWhichIsPlayedAgainOncePassed)
{
    LaunchAt(999999, LoopLevel);
    const int last = Tables().GetLevelCount();
    EXPECT_EQ(Progress().LevelId(), last);

    Challenge();
    AwaitBoss();
    // One win is enough, as the boss wave is already on. With no level after the last, the
    // progress stays there and changes to continuing.
    WinWaves(1);
    EXPECT_EQ(Progress().LevelId(), last);
    EXPECT_EQ(Progress().RecordLevelId(), last);
    EXPECT_EQ(Progress().LevelBattleModel(), ContinueLevel);
}

TEST_F(LevelSystemTest, NothingGoesOnAfterTheMainLineIsLeft)
{
    const std::pair<const char*, std::function<void()>> interrupted[] = {
        {"a defeat", [] { Battle().OnBattleFail(BattleFailType::RoleDead); }},
        {"the pre-show", [] { WinWaves(4); }},
        {"the enter mask", [] { Main().StartLevelBattleAsync(true, false).Forget(); }},
        {"a change of hero", [this] { ChangeHero(); }},
    };
    Launch();
    for (const auto& [name, begin] : interrupted)
    {
        SCOPED_TRACE(name);
        begin();
        // The main line is left in the same frame, before what was begun can finish. Six seconds
        // then give any timer left behind the time to show itself.
        Main().ExitLevelBattle();
        Run(6);
        EXPECT_TRUE(Battle().GetCurEnemy().empty());
        // A defeat that is settled changes to looping, so this shows that the one cut off was
        // dropped.
        EXPECT_EQ(Progress().LevelBattleModel(), ContinueLevel);
        for (const char* part : {"_LevelInfoPanel", "_BossPrePanel", "_LoseMask", "_CommonMask", "_LoseTipsGameObj"})
            EXPECT_FALSE(Shows(part)) << part;
        Await(Main().StartLevelBattleAsync(false, false));
    }

    // Were a handler there twice, four waves would be more than enough to pass the boss.
    WinWaves(4);
    AwaitBoss();
    EXPECT_EQ(Progress().LevelId(), 1);
}

TEST_F(LevelSystemTest, ALevelThatIsLeftWhileItLoadsNeverStarts)
{
    Launch();
    Main().ExitLevelBattle();
    // The new hero is chosen while the main line is off, so the start below has something to load
    // when the exit overtakes it.
    ChangeHero();
    Main().StartLevelBattleAsync(false, false).Forget();
    Main().ExitLevelBattle();
    Run(6);
    EXPECT_TRUE(Battle().GetCurEnemy().empty());
    EXPECT_FALSE(Shows("MainLineBtn"));
}

TEST_F(LevelSystemTest, AChangeOfHeroInThePreShowGoesStraightToTheBoss)
{
    Launch();
    WinWaves(4);
    Run(1);
    ChangeHero();
    EXPECT_FALSE(Shows("_BossPrePanel"));
    EXPECT_EQ(At("BossPre").ChildCount(), 1);
    Run(1.5);
    EXPECT_TRUE(Shows("_BossPanel"));
    EXPECT_EQ(Battle().GetRoleActor()->GetHeroConfig().Id, 41102);
    // Both the pre-show and the change of hero lead to the boss wave, and it must be set up just
    // once.
    EXPECT_EQ(Battle().GetCurEnemy().size(), 1U);
}

TEST_F(LevelSystemTest, TheBossCannotBeChallengedWhileADefeatIsSettled)
{
    LaunchAt(3, LoopLevel);
    // Lose() is not used because it waits a second; the challenge has to come before the defeat is
    // settled.
    Battle().OnBattleFail(BattleFailType::RoleDead);
    Challenge();
    Run(3);
    EXPECT_EQ(Progress().LevelId(), 2);
    EXPECT_TRUE(Shows("_LoopPanel"));
}

TEST_F(LevelSystemTest, APreShowThatFailsStillLeadsToTheBossWave)
{
    WriteTable("enemy", R"({"103": {"viewUrl": "no_such_template"}})");
    Launch();
    WinWaves(4);
    AwaitBoss();
    EXPECT_FALSE(Shows("_BossPrePanel"));
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("no_such_template")));
}

TEST_F(LevelSystemTest, TheBoxFliesWhenItIsDueAndLeavesNothingToTap)
{
    WriteTable("const", R"({"FlyBox_CD": {"strVal": "1.9"}, "FlyBox_Time": {"strVal": "25"}})");
    WriteTable("levelUnlock", R"({"41": {"unlockType": -1}})");
    Launch();
    Run(55);
    EXPECT_FALSE(Shows("FlyBoxBtn"));
    RunUntil([] { return Shows("FlyBoxBtn/1GameObj"); });
    Run(5);

    Main().ExitLevelBattle();
    // Leaving a second time must do no harm to what the first exit kept for the return.
    Main().ExitLevelBattle();
    Run(30);
    Await(Main().StartLevelBattleAsync(false, false));
    Run(5);
    EXPECT_NEAR(At("FlyBoxBtn").LocalPosition().x, 250, 10);
    Run(11);
    WinWaves(1);
    EXPECT_FALSE(Shows("FlyBoxBtn"));
}

}
}

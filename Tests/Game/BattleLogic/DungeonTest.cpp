/*
 * Plays the dungeon runs from the main view and checks their strength, level limits, keys, rewards
 * and the way back to the main line. Play sets up the session and starts the main line, a test
 * then starts a run on the main view, and AwaitEnemy waits until there is something to fight.
 * Table changes have to come before Play. Wins and losses come from the fight itself, from
 * weakened enemies or from damage dealt directly to the enemy. The last test needs no battle and
 * calls the drop code alone.
 */
#include "Game/BattleLogic/Actors/DorvoEnemyActor.h"
#include "Game/BattleLogic/Dungeons/SnowDrops.h"
#include "Game/BattleLogic/Relics/DorvoRelicSkillSystem.h"
#include "Game/Data/Progress/GuideInfo.h"
#include "Game/Data/Quests/QuestInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Views/Dungeons/DungeonExitView.h"
#include "Game/Views/Dungeons/DungeonView.h"
#include "Game/Views/Dungeons/SnowDungeonRewardView.h"
#include "Game/Views/Main/DorvoMainView.h"
#include "Tests/Game/Views/Items/GrowthScreenTest.h"

#include "Engine/Core/Clock.h"
#include "Engine/UI/Controls/Slider.h"

namespace Tests
{
namespace
{

// The battle does not advance by itself here, so Play hangs this on the main view to update it
// each frame.
struct BattleTicker : Component
{
    void Update() override { Battle().Update(); }
};

/// Notes, when a key is spent, whether the run's clear had been counted already.
struct KeyWatch : Component
{
    ResourceType Key = ResourceType::BossKey;
    QuestActiveId Quest = QuestActiveId::BossRush;
    double Keys = 0;
    int Clears = 0;
    // Empty until the first time the key count falls below Keys. RunUntil uses that as its signal,
    // so a run that never spends a key is not mistaken for one that spent it too early.
    std::optional<bool> CountedBeforeSpent;

    static int ClearsOf(QuestActiveId quest) { return Player().QuestInfo->GetQuestDailyTaskCount(quest); }
    void OnResourceChanged()
    {
        // Just the first drop is noted, since a later change would find the clear counted in
        // either order. Changes to other resources leave the key count alone and pass by.
        if (!CountedBeforeSpent && Player().GetRes(Key) < Keys)
            CountedBeforeSpent = ClearsOf(Quest) > Clears;
    }
};

class DungeonTest : public GrowthScreenTest
{
protected:
    /// After the last reload.
    void Play()
    {
        // A guide that starts would abort a run, so none may be left open.
        Player().GuideInfo->FinishAllGuides();
        Await(RelicSkills().Startup());
        Main = Open<DorvoMainView>();
        Main->Node().AddComponent<BattleTicker>();
        Await(Main->StartLevelBattleAsync(false, false));
        Settle();
    }

    DorvoEnemyActor& AwaitEnemy()
    {
        // Both conditions are needed: front() must not be called on an empty list, and the tests
        // want a fight that has really begun. The reference returned is good for as long as that
        // enemy exists.
        RunUntil([] {
            return Battle().GetBattleState() == DorvoBattleState::SBS_Battle && !Battle().GetCurEnemy().empty();
        });
        return *Battle().GetCurEnemy().front();
    }

    Ref<DorvoMainView> Main;
};

TEST_F(DungeonTest, ABossTakesItsWavesStrengthAndLeavesItsRowAlone)
{
    ChangeTable("bossRush", R"({"1": {"multiHP": 1234, "multiAttack": 56}})");
    Play();
    // A copy and not a reference, so that a change written into the table's row would show in the
    // comparison at the end.
    const EnemyConfig row = *Tables().GetEnemy(103);
    const auto level = Tables().GetBossRushRewardConfig(1);

    Main->StartBossDungeonBattle(1);
    const DorvoEnemyData& boss = AwaitEnemy().GetData();
    // Health and attack are the wave's 1234 and 56 times the level's factors. The enemy's own row
    // does not enter into them.
    EXPECT_DOUBLE_EQ(boss.GetPropByType(EnmeyPropEnum::MaxHp), 1234 * level->MultiHP);
    EXPECT_DOUBLE_EQ(boss.GetPropByType(EnmeyPropEnum::Atk), 56 * level->MultiAttack);
    EXPECT_EQ(Tables().GetEnemy(103)->Hp, row.Hp);
    EXPECT_EQ(Tables().GetEnemy(103)->Damage, row.Damage);
}

TEST_F(DungeonTest, ARunEndsAPauseAndClampsALevelWithoutARow)
{
    Play();
    Player().LevelInfo->SetGoldDungeonLevelId(999);
    // The pause is still in force when the run starts. AwaitEnemy returns just when the battle
    // state is fighting, which proves that the run ended it.
    Events().Broadcast(GameDataEvents::BATTLE_PAUSE);
    auto& view = Open<DungeonView>();
    EXPECT_EQ(TextOf(view, "GoldLevelTxt"), "Level 50");
    // Level 999 is shown as 50, the last one, so there is no next level to offer.
    EXPECT_FALSE(view.Child("NextGoldBtn").IsActive());

    Main->StartGoldDungeonBattle(999);
    AwaitEnemy();
    EXPECT_EQ(TextOf(*Main, "_GoldDifficultTxt"), "Gold Rush 50");
}

TEST_F(DungeonTest, ASecondRunIsRefusedAndATutorialAbortsTheFirst)
{
    Play();
    auto& view = Open<DungeonView>();
    Click(view, "BossChallengeBtn");
    // Follows at once, while the boss run is still starting. The battle type checked below shows
    // that the first click won.
    Click(view, "GoldChallengeBtn");
    AwaitEnemy();
    EXPECT_EQ(Battle().GetBattleType(), DorvoBattleType::BossRush);
    EXPECT_EQ(TextOf(*Screens().GetOpenedView<DungeonExitView>(), "BossExitTxt"), Word("bossRush_Battle_Text1"));

    Events().Broadcast(GameDataEvents::GUIDE_START);
    AwaitEnemy();
    EXPECT_EQ(Battle().GetBattleType(), DorvoBattleType::Level);
    EXPECT_FALSE(Screens().GetOpenedView<DungeonExitView>());
    // The run was aborted and not won, so it must not have cost a key.
    EXPECT_EQ(Player().GetRes(ResourceType::BossKey), 2);
}

TEST_F(DungeonTest, AWinCountsTheClearAndSpendsTheKeyInTheRunsOwnOrder)
{
    // A billionth of the health falls to the first hit, and an attack of 0 cannot defeat the hero,
    // so each run is sure to be won.
    const std::string harmless = R"({"1": {"multiHP": "1e-09", "multiAttack": "0"}})";
    WriteTable("bossRushReward", harmless);
    WriteTable("goldRush", harmless);
    ChangeTable("caveRush", R"({"1": {"multiHP": "1e-09", "caveHP": "1e-09", "multiAttack": "0"}})");
    Play();
    struct Case
    {
        void (DorvoMainView::*Start)(int);
        ResourceType Key;
        QuestActiveId Quest;
        bool CountedFirst;
    };
    for (const Case& each :
         {Case{&DorvoMainView::StartBossDungeonBattle, ResourceType::BossKey, QuestActiveId::BossRush, true},
          {&DorvoMainView::StartGoldDungeonBattle, ResourceType::GoldKey, QuestActiveId::GoldRush, true},
          {&DorvoMainView::StartCaveDungeonBattle, ResourceType::CaveKey, QuestActiveId::ClearCaveRush, false}})
    {
        SCOPED_TRACE(static_cast<int>(each.Key));
        const Ref<KeyWatch> watch = Main->Node().AddComponent<KeyWatch>();
        watch->Key = each.Key;
        watch->Quest = each.Quest;
        // The counts before the run are stored before the handler is subscribed and the run
        // begins, because the handler compares against them.
        watch->Keys = Player().GetRes(each.Key);
        watch->Clears = KeyWatch::ClearsOf(each.Quest);
        Events().Subscribe(GameDataEvents::GAME_RESOURCE_CHANGED, {watch.Get(), &KeyWatch::OnResourceChanged});
        (Main.Get()->*each.Start)(1);
        // The signal is the spent key. In the cave run the clear is counted after it, and the
        // check two lines on expects that to have happened by the time this returns.
        RunUntil([&] { return watch->CountedBeforeSpent.has_value(); });
        EXPECT_EQ(watch->CountedBeforeSpent, each.CountedFirst);
        EXPECT_EQ(KeyWatch::ClearsOf(each.Quest), watch->Clears + 1);
        // A run is refused while another is on, so the next case must wait for the main line.
        RunUntil([] { return Battle().GetBattleType() == DorvoBattleType::Level; });
        Destroy(watch);
    }
}

TEST_F(DungeonTest, TheCountdownToTheKeysGoesOnPastSix)
{
    Play();
    // The clock starts at 05:59:59.4, and three seconds later it is 06:00:02.4. The next six
    // o'clock is then 23:59:57.6 away, which may be shown as 57 or 58. A countdown that stopped at
    // six would not have wrapped to a new day.
    Clock::Get().SetNow(DateTime::Local(2027, 1, 5, 6).AddSeconds(-0.6));
    auto& view = Open<DungeonView>();
    Run(3);
    EXPECT_THAT(TextOf(view, "RemainTimeTxt"),
                testing::AnyOf(testing::EndsWith("23:59:57"), testing::EndsWith("23:59:58")));
}

TEST_F(DungeonTest, TheDefeatTipShowsItsWholeTimeAfterEveryLostRun)
{
    Play();
    const SceneObject& tip = Main->Child("_LoseTipsGameObj");
    // Its 1.5 s in frames, as its timer counts them, from the defeat on.
    const auto framesShown = [&] {
        RunUntil([&] { return tip.IsActive(); });
        int frames = 0;
        // The limit of 200 ends the count if the tip never hides, and the comparison with 90 then
        // fails.
        for (; tip.IsActive() && frames < 200; ++frames)
            Step();
        return frames;
    };

    // The main line comes back sooner, and the tip stays over it.
    Main->StartBossDungeonBattle(1);
    EXPECT_NEAR(framesShown(), 90, 1);
    EXPECT_EQ(Battle().GetBattleType(), DorvoBattleType::Level);

    // A lost snow rush pays, and its pop-up opens while the tip shows.
    Main->StartSnowDungeonBattle();
    EXPECT_NEAR(framesShown(), 90, 1);
    EXPECT_TRUE(Screens().GetOpenedView<SnowDungeonRewardView>());
}

TEST_F(DungeonTest, SnowTiersFollowTheDamageAndAKillPaysTheLast)
{
    Play();
    Main->StartSnowDungeonBattle();
    DorvoEnemyActor& giant = AwaitEnemy();
    const EnemyConfig& row = *Tables().GetEnemy(ConstInt("DWARVENKING_BOSS_ID"));
    // A tier's threshold is its Hp factor times the giant's own health from the enemy table,
    // counted from the start of the fight and not from the tier before.
    const auto threshold = [&](int tier) { return Tables().GetSnowRushConfig(tier)->Hp * row.Hp; };
    const auto share = [&] { return Main->Child<Slider>("SnowSlider").Value(); };

    giant.OnHurt(threshold(1), false, 0);
    // Damage of exactly the first threshold completes tier 1, so tier 2 shows with a full bar.
    EXPECT_EQ(TextOf(*Main, "SnowLevelTxt"), "2");
    EXPECT_FLOAT_EQ(share(), 1);

    // The first hit is subtracted because damage adds up. The total is now a quarter of the way
    // from threshold 4 to threshold 5, so tier 5 shows with 0.75 of its bar left.
    giant.OnHurt(threshold(4) + (threshold(5) - threshold(4)) / 4 - threshold(1), false, 0);
    EXPECT_EQ(TextOf(*Main, "SnowLevelTxt"), "5");
    EXPECT_NEAR(share(), 0.75, 1e-3);
    EXPECT_DOUBLE_EQ(giant.GetData().GetPropByType(EnmeyPropEnum::Atk),
                     row.Damage * Tables().GetSnowRushConfig(5)->AtkMulit);

    const double coins = Player().GetRes(ResourceType::TraitCoin);
    // A stored record that cannot be parsed must not block the payout: it costs one logged error
    // and is replaced by the new damage.
    Player().LevelInfo->SetSnowDamageRecord("unreadable");
    // Together with the earlier hits this goes past the last threshold, so the reward is that of
    // tier 50.
    giant.OnHurt(threshold(50), false, 0);
    RunUntil([] { return static_cast<bool>(Screens().GetOpenedView<SnowDungeonRewardView>()); });
    EXPECT_EQ(Player().GetRes(ResourceType::TraitCoin), coins + Tables().GetSnowRushConfig(50)->Tailt);
    EXPECT_EQ(Player().GetRes(ResourceType::SnowKey), 1);
    EXPECT_EQ(Player().LevelInfo->SnowRewardRecordId(), 50);
    EXPECT_NE(Player().LevelInfo->SnowDamageRecord(), "unreadable");
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(DungeonTest, ASnowTierCountsOnceItsThresholdIsPassedWhateverTheOthers)
{
    const double first = Tables().GetSnowRushConfig(1)->Hp;
    const double second = Tables().GetSnowRushConfig(2)->Hp;
    // The third threshold is put between the first two, so the tiers no longer rise in order. With
    // factors of 10 and 20, for example, the third would be 15.
    ChangeTable("dwarvenKing", Format(R"({"3": {"hp": "{0}"}})", (first + second) / 2));
    Play();
    Main->StartSnowDungeonBattle();
    DorvoEnemyActor& giant = AwaitEnemy();
    giant.OnHurt(Tables().GetSnowRushConfig(3)->Hp * Tables().GetEnemy(ConstInt("DWARVENKING_BOSS_ID"))->Hp, false, 0);
    // The damage passes tiers 1 and 3 but not 2. A search that stopped at the first tier not
    // passed would show 2; the highest one passed is 3, so 4 comes next.
    EXPECT_EQ(TextOf(*Main, "SnowLevelTxt"), "4");
}

TEST_F(DungeonTest, SnowDropsAddUpAndNeedACandidate)
{
    struct Case
    {
        const char* Drops;
        double Gear, Skills;
    };
    // Each entry is a quality and a count, and half the count, rounded down, is gear: 5 gives 2
    // and 3. Entries add up, so 40 and 3 give 20 + 1 and 20 + 2. Empty entries and a count of 0
    // give nothing, nor does quality 9, for which there is no candidate.
    for (const Case& drop : {Case{"3,5", 2, 3}, {"3,1;;", 0, 1}, {"3,0", 0, 0}, {"3,40;3,3", 21, 22}, {"9,6", 0, 0}})
    {
        // The items are drawn at random, so the totals are checked over several draws.
        for (int draw = 0; draw < 20; ++draw)
        {
            std::vector<Reward> rewards;
            SnowDrops::AddOtherReward(rewards, drop.Drops);
            double gear = 0;
            double skills = 0;
            for (const Reward& reward : rewards)
            {
                EXPECT_GE(reward.Count, 1);
                EXPECT_EQ(Tables().GetAsset(reward.Id)->Quality, 3);
                EXPECT_TRUE(reward.Type == RewardType::Gear ||
                            Tables().GetSkill(reward.Id)->Type != SkillType::RoleWith);
                (reward.Type == RewardType::Gear ? gear : skills) += reward.Count;
            }
            EXPECT_EQ(std::pair(gear, skills), std::pair(drop.Gear, drop.Skills)) << drop.Drops;
        }
    }
}

}
}

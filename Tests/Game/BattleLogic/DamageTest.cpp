/*
 * Checks what a hit is worth, how many hits come and when, for the hero's shots, skills, partners
 * and relics, and how the damage numbers show them. A typical test changes table rows, enters the
 * stage and spars with enemies that deal no damage and do not fall, so counts and factors follow
 * from the rows. Hits reach the test through the Ringside component on the stage and are mostly
 * read as multiples of the hero's current attack. The order matters: the stage is entered after
 * the last table change, and Spar empties the list of hits before the measured time begins.
 */
#include "Engine/UI/Graphics/Text.h"
#include "Game/BattleLogic/Effects/DorvoBullet.h"
#include "Game/BattleLogic/Hud/DorvoDamageHUD.h"
#include "Game/Data/Relics/RelicInfo.h"
#include "Tests/Game/BattleLogic/BattleTest.h"

namespace Tests
{
namespace
{

using testing::DoubleEq;
using testing::DoubleNear;
using testing::Each;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int Acorn = 2101, Thorns = 2102, WarCry = 2103, Fireball = 2104, Whirlwind = 2108, Thunder = 2109;

struct DamageTest : BattleTest
{
    /// Owning a skill raises the hero's attack, so the shots of before must land first.
    bool Cast(int skillId)
    {
        // Adding the skill comes first because it changes Attack(), the unit the hits are measured
        // in and the value OtherHits uses to tell plain shots apart.
        Player().SkillInfo->AddSkill(skillId, 1, 0);
        Run(1);
        const Task<bool> cast = Battle().ReleaseSkillAsync(skillId);
        // A cast still under way counts as accepted; a refusal is a task that is already done with
        // false. The order of the two tests keeps Result() from being read on an unfinished task.
        return !cast.IsDone() || cast.Result();
    }

    /// Wears one relic that has the given members.
    void EnterWithRelic(const std::string& effect)
    {
        // The text goes in after a comma and before the closing braces, so it must be a non-empty
        // list of JSON members without braces of its own.
        ChangeTable("relic", R"({"101": {"ownedUP": 0, )" + effect + "}}");
        // A test may call this twice. The second call finds the relic already worn and changes
        // just its row.
        if (Player().RelicInfo->GetWearRelic().empty())
            Player().RelicInfo->UnLockRelic(true);
        EnterStage();
    }
};

TEST_F(DamageTest, ShotsFollowTheHerosStats)
{
    struct Case
    {
        const char* Props;
        size_t HitsIn10Seconds;
        double Factor;
    };
    // The rows build on one another: the last sets prop 5 alone and still expects the 30 hits
    // reached with prop 8 before it, so the order of the cases matters. Its factor of 1 + 1.2
    // makes each hit worth 2.2 times the attack.
    for (const Case& each : {Case{"{}", 10, 1},
                             {R"({"4": {"base": 2}})", 20, 1},
                             {R"({"4": {"base": 1}, "7": {"base": 100}})", 20, 1},
                             {R"({"8": {"base": 100}})", 30, 1},
                             {R"({"5": {"base": 100}})", 30, 1 + 1.2}})
    {
        SCOPED_TRACE(each.Props);
        ChangeTable("prop", each.Props);
        EnterStage();
        Spar("101,1");
        Run(10);
        EXPECT_THAT(Ring->Hits, SizeIs(each.HitsIn10Seconds));
        EXPECT_THAT(Ring->Hits, Each(DoubleNear(Attack() * each.Factor, 1e-6)));
    }
}

TEST_F(DamageTest, AnArcingShotStopsAtItsTargetInALongFrame)
{
    EnterStage();
    Spar("101,1");
    const Ref<DorvoEnemyActor> enemy = Battle().GetCurEnemy().at(0);
    ASSERT_TRUE(Await(Battle().BornBulletAsync(Battle().GetRoleActor(), enemy, 103, 1, false, 0)));
    // The hero's own shots hang under the same stage, so the bullet is picked by its config id. If
    // none matches, the empty reference fails the assertion below.
    const auto arcing = [this] {
        for (const Ref<DorvoBullet>& bullet : Ring->Node().GetComponentsInChildren<DorvoBullet>())
        {
            if (bullet->GetConfig().Id == 103)
                return bullet;
        }
        return Ref<DorvoBullet>();
    }();
    ASSERT_TRUE(arcing);

    // Frames of the longest game step, until the shot lands and goes back to its free list.
    int frames = 0;
    // Ten frames of a third of a second are the limit, so a shot that never lands ends the loop
    // with frames at 10 and fails the last check instead of hanging the test.
    for (; frames < 10 && arcing->Node().IsActive(); ++frames)
    {
        // A third of a second is a long way for a shot, so a step that is not cut short at the
        // target would show here as an x beyond it.
        EXPECT_LE(arcing->Position().x, enemy->BulletPosition().x + 1e-3) << frames;
        Step(1, 1.0 / 3);
    }
    EXPECT_LT(frames, 10);
}

TEST_F(DamageTest, TheBossBonusCountsOnlyAgainstABoss)
{
    EnterWithRelic(R"("props": "13,19", "owned": 50)");
    // The relic's 50 counts once against the plain wave, giving 1.5, and twice against the boss
    // wave, giving 1.5 * 1.5 = 2.25. Plain shots pass the filter in OtherHits because they no
    // longer equal Attack().
    for (const auto& [wave, factor] : {std::pair("101,1", 1.5), {"103,1", 1.5 * 1.5}})
    {
        Battle().StopBattle();
        Spar(wave);
        EXPECT_THAT(OtherHits(2, Attack()), testing::ElementsAre(factor, factor));
    }
}

TEST_F(DamageTest, EachKindOfSkillStrikesAsOftenAndAsWidelyAsItsRowSays)
{
    ChangeTable("skill", R"({"2102": {"range": 300}, "2104": {"range": 300}, "2108": {"range": 300}})");
    EnterStage();
    // No fight has begun yet, so the cast must be refused, although the skill is owned by then.
    EXPECT_FALSE(Cast(Acorn));
    Spar("101,2");

    struct Case
    {
        int Skill;
        size_t Hits;
        double TimesAttack;
    };
    // Two enemies stand in the widened range. Whirlwind's 6 hits are three strikes on both of
    // them, while Acorn's single hit reaches just one.
    for (const Case& each :
         {Case{Acorn, 1, 3}, {Fireball, 2, 3.2}, {Thorns, 2, 1.8}, {Whirlwind, 6, 2.4}, {Thunder, 2, 6.2}})
    {
        ASSERT_TRUE(Cast(each.Skill));
        Run(3);
        ASSERT_TRUE(Cast(each.Skill)); // Now from the free lists.
        // OtherHits empties the list first, so the hits of the first cast do not count towards the
        // second.
        const auto hits = OtherHits(3, Attack());
        EXPECT_THAT(hits, Each(each.TimesAttack)) << each.Skill;
        EXPECT_THAT(hits, SizeIs(each.Hits)) << each.Skill;
    }

    Battle().PauseBattle();
    EXPECT_FALSE(Cast(Acorn));
}

TEST_F(DamageTest, ASingleStrikeEffectRepeatsAndEveryRepeatCountsInFull)
{
    ChangeTable("skill", R"({"2102": {"tiggerCnt": 2}})");
    EnterStage();
    Spar("101,1");
    ASSERT_TRUE(Cast(Thorns));
    // With one enemy on the stage, the four hits cannot come from a second target. The unit is 1
    // because the number of hits matters here and not their size.
    EXPECT_THAT(OtherHits(5, 1), SizeIs(2 * 2));
}

TEST_F(DamageTest, ABuffLastsItsTimeAndARecastLeavesNoAnimationBehind)
{
    EnterStage();
    Spar("101,1");
    const DorvoRoleActor& hero = *Battle().GetRoleActor();
    ASSERT_TRUE(Cast(WarCry));
    Run(2);
    ASSERT_TRUE(Cast(WarCry));
    // Cast itself waits a second before it releases, so by the next check ten seconds have passed
    // since the first release and seven since the second. The buff must therefore count from the
    // recast, and must not have been added twice.
    Run(7);
    EXPECT_THAT(hero.GetData().GetPropByType(PropType::Atk), DoubleNear(1.3 * Attack(), 1e-6));

    // Now ten seconds have passed since the recast, and the attack must be back to exactly its old
    // value.
    Run(3);
    EXPECT_EQ(hero.GetData().GetPropByType(PropType::Atk), Attack());
    EXPECT_FALSE(hero.Node().Require("skill_warcry").IsActive());
    EXPECT_EQ(std::ranges::count(hero.Node().Children(), "skill_warcry", &SceneObject::Name), 1);
}

TEST_F(DamageTest, APartnerShootsItsShareOfTheHerosAttackAtItsOwnRate)
{
    EnterWithRelic(R"("props": "12", "owned": 50, "propValues": 0)");
    Enlist(0, Pip);
    Spar("101,1");
    const auto hits = OtherHits(10, Attack());
    // The hero's plain shots are filtered out, so these 15 are the partner's: 1.5 a second, each
    // worth 0.3 of the hero's attack.
    EXPECT_THAT(hits, SizeIs(15));
    EXPECT_THAT(hits, Each(0.3));
}

TEST_F(DamageTest, RelicsAddStrikesAndShortenCooldowns)
{
    EnterWithRelic(R"("effectType": 1, "Params1": 2108, "Params2": 2)");
    Spar("101,1");
    ASSERT_TRUE(Cast(Whirlwind));
    // Three strikes are Whirlwind's own against one enemy, and the relic's Params2 adds two.
    EXPECT_THAT(OtherHits(5, 1), SizeIs(3 + 2));

    // With Params2 at 1 the -10 is a percentage, so 6 seconds become 5.4. With Params2 at 0 below,
    // the -2 is in seconds, so 6 become 4. A Params1 of -1 covers Acorn without naming it, while
    // 2101 leaves Thorns at its 9.
    EnterWithRelic(R"("effectType": 6, "Params1": -1, "Params2": 1, "propValues": -10)");
    EXPECT_FLOAT_EQ(RelicSkills().GetSkillNewCD(Acorn), 6 * 0.9F);
    EnterWithRelic(R"("effectType": 6, "Params1": 2101, "Params2": 0, "propValues": -2)");
    EXPECT_FLOAT_EQ(RelicSkills().GetSkillNewCD(Acorn), 4);
    EXPECT_FLOAT_EQ(RelicSkills().GetSkillNewCD(Thorns), 9);
}

TEST_F(DamageTest, ARelicCastsAnOwnedSkillWhileItsPartnerFights)
{
    EnterWithRelic(R"("effectType": 2, "Params1": 2101, "Params2": 4, "skillProps": 1)");
    Player().SkillInfo->AddSkill(Acorn, 1, 0);
    Spar("101,1");
    // The skill is owned and the relic worn, but the partner is not in the formation yet, so
    // nothing besides plain shots may land.
    EXPECT_THAT(OtherHits(5, 1), IsEmpty());

    Enlist(0, Mossy);
    // The partner's own shots are in the same list, so just the hits worth Acorn's 3 times the
    // attack are counted.
    EXPECT_EQ(std::ranges::count(OtherHits(10, Attack()), 3), 3);
}

TEST_F(DamageTest, RelicsChangePartnersByTheirFlagAndEnemiesByTheRate)
{
    EnterWithRelic(R"("effectType": 3, "Params1": 1, "Params2": 2, "skillProps": 50, "propValues": 20)");
    Enlist(0, Pip);
    Enlist(1, Mossy);
    Step(5);
    EXPECT_THAT(Battle().GetPartnerList().at(0)->GetData().GetAtk(false), DoubleNear(0.3 * Attack(), 1e-6));
    // The relic's 20 is a percentage and reaches Mossy alone: 0.45 * 1.2 = 0.54 of the hero's
    // attack, while Pip keeps 0.3.
    EXPECT_THAT(Battle().GetPartnerList().at(1)->GetData().GetAtk(false), DoubleNear(0.45 * 1.2 * Attack(), 1e-6));

    EnterWithRelic(R"("effectType": 3, "Params1": -1, "Params2": 1, "skillProps": 1, "propValues": -0.25)");
    Fight(DorvoEnemyGroup("101,1"), {.MultiAttack = 10});
    Step(5);
    // For enemies the value is a fraction and not a percentage: 4 * 10 * (1 - 0.25) = 30.
    EXPECT_THAT(Battle().GetCurEnemy().at(0)->GetData().GetPropByType(EnmeyPropEnum::Atk), DoubleEq(4 * 10 * 0.75));
}

TEST_F(DamageTest, AWornRelicsNewLevelCountsAtOnce)
{
    EnterWithRelic(
        R"("effectType": 3, "Params1": -1, "Params2": 2, "skillProps": 50, "propValues": 20, "effectUp": 5)");
    Enlist(0, Pip);
    Step(5);
    Player().RelicInfo->UpRelic(101, true);
    // The new level adds effectUp to the 20, which makes 25 percent. No frame is run after
    // UpRelic, so the partner's attack has to follow within the call.
    EXPECT_THAT(Battle().GetPartnerList().at(0)->GetData().GetAtk(false), DoubleNear(0.3 * 1.25 * Attack(), 1e-6));
}

TEST_F(DamageTest, RelicsBuffPartnersAndFireVolleysAfterASkill)
{
    EnterWithRelic(R"("effectType": 5, "Params1": 2103, "Params2": -1, "skillProps": 50, "propValues": 100)");
    Enlist(0, Pip);
    Spar("101,1");
    ASSERT_TRUE(Cast(WarCry));
    // Pip's 0.3 is doubled by the relic's 100 percent.
    EXPECT_THAT(Battle().GetPartnerList().at(0)->GetData().GetAtk(false), DoubleNear(0.6 * Attack(), 1e-6));

    EnterWithRelic(R"("effectType": 7, "Params1": -1, "Params2": 0, "skillProps": 8, "propValues": 50)");
    Spar("101,1");
    ASSERT_TRUE(Cast(Acorn));
    // Each volley hit is worth half of Pip's 0.3. The skill's hit and Pip's usual shots are in the
    // list too, hence the count by value.
    EXPECT_EQ(std::ranges::count(OtherHits(2, Attack()), 0.15), 3);
}

TEST_F(DamageTest, EveryNumberStandsOverItsHitThroughItsWholeHoldHoweverManyCome)
{
    // Each actor takes 3 * 1e6 * (1 + ... + 20) = 6.3e8 below, far less than the 1e12 given here.
    ChangeTable("prop", R"({"2": {"base": 1e12}})");
    EnterStage();
    Spar("101,1;103,1;901,1;902,1");
    DorvoRoleActor& hero = *Battle().GetRoleActor();
    SceneObject& numbers = Ring->Node().GetComponent<DorvoBattleBackground>()->GetDamageHUDParent();

    // Where each kind of actor shows its numbers, above its feet.
    struct Case
    {
        Ref<DorvoActorBase> Actor;
        Vec2 Offset;
    };
    std::vector<Case> cases{{&hero, {0, 150}}};
    for (const Ref<DorvoEnemyActor>& enemy : Battle().GetCurEnemy())
    {
        static const std::map<EnemyType, Vec2> Offsets{{EnemyType::NormalEnemy, {0, 150}},
                                                       {EnemyType::BossEnemy, {0, 230}},
                                                       {EnemyType::StructEnemy, {0, 250}},
                                                       {EnemyType::Normal2Boss, {0, 230}}};
        // at() throws for a kind of enemy that the map does not hold, so a new kind in the wave
        // needs an offset here.
        cases.push_back({enemy, Offsets.at(enemy->GetEnemyConfig().EnemyConfig.EnemyType)});
    }
    ASSERT_THAT(cases, SizeIs(5));

    // The first number loads its template; later ones show in the frame of their hit.
    hero.OnHurt(0, false, 0);
    RunUntil([&] { return !numbers.Children().empty(); });
    // The loading number has to run out first, or it would still be among the children when the
    // counted ones appear.
    Run(1);

    struct Shown
    {
        Ref<DorvoDamageHUD> Number;
        Vec2 Hit;
        int Frames = 0;
    };
    std::vector<Shown> shown;
    // A number's text leaps up over its hit and back a little, and never sideways. It ends on the first frame past
    // its swell and hold.
    const auto step = [&] {
        for (Shown& number : shown)
        {
            ++number.Frames;
            EXPECT_EQ(number.Number->Position(), number.Hit) << number.Frames;
            for (const Ref<Text>& text : number.Number->Node().GetComponentsInChildren<Text>())
            {
                const Vec2 middle = text->Node().BoundsIn(numbers).Center();
                EXPECT_NEAR(middle.x, number.Hit.x, 0.5) << number.Frames;
                EXPECT_THAT(middle.y - number.Hit.y, testing::AllOf(testing::Ge(-25), testing::Le(90)));
            }
        }
        Step();
        std::erase_if(shown, [](const Shown& number) {
            if (number.Number->IsInAnimation())
                return false;
            // The lifetime is checked once, in the frame in which the number stops. One frame of
            // play allows for rounding of the frame time.
            EXPECT_THAT(number.Frames, testing::AllOf(testing::Ge(39), testing::Le(40)));
            return true;
        });
    };
    // Three hits a frame on each, for a third of a second: a crowd on every head.
    for (int frame = 0; frame < 20; ++frame)
    {
        for (int hit = 0; hit < 3; ++hit)
        {
            for (const Case& each : cases)
            {
                const Vec2 at = each.Actor->Position() + each.Offset;
                each.Actor->OnHurt(1e6 * (frame + 1), hit == 0, 0);
                // This relies on the number just shown being the last child of its parent, whether
                // it is new or used again.
                const Ref<DorvoDamageHUD> number = numbers.Children().back()->GetComponent<DorvoDamageHUD>();
                ASSERT_TRUE(number->IsInAnimation());
                shown.push_back({number, at});
            }
        }
        step();
    }
    while (!shown.empty())
        step();
}

}
}

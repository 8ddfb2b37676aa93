/*
 * Checks how a hero's stats are put together from talents, hero lines, bought levels and partners,
 * and how heroes gain experience, skills and skill points. The tests change rows of the loaded
 * tables in place, load a small save text or grant something, and then read the stat or combat
 * value that comes out. A row is changed before the call that reads it, since later changes would
 * not show in the result. Events collected on the way tell what was saved and what was announced.
 */
#include "Game/Data/Blessings/BlessInfo.h"
#include "Game/Data/Hero/PropLevelInfo.h"
#include "Game/Data/Hero/RoleInfo.h"
#include "Game/Data/Items/PartnerInfo.h"
#include "Game/Data/Talents/TalentInfo.h"
#include "Tests/Game/Data/Growth/GrowthTest.h"

namespace Tests
{

using enum PropType;

class HeroTest : public GrowthTest
{
protected:
    /// Has a talent add that much to the stat.
    void Give(PropType type, int amount)
    {
        // Takes the next talent row on each call, so two gifts of one type stay two talents whose
        // amounts add up, instead of the second replacing the first.
        MasteryConfig& row = Edit(Tables().GetMastery(++m_talent));
        row.PropType = type;
        row.PropAdd = amount;
        Player().TalentInfo->AddLevel(m_talent, 1);
    }

    // The three lists run in parallel: entry i adds values[i] to the stat numbered props[i] once
    // the hero has reached levels[i].
    static void SetLines(int heroId, std::vector<int> levels, std::vector<int> props, std::vector<int> values)
    {
        HeroConfig& row = Edit(Tables().GetHero(heroId));
        row.UnlockList = std::move(levels);
        row.PropList = std::move(props);
        row.PropValueList = std::move(values);
    }

    static void LoadHero(int level, int exp)
    {
        Load(*Player().RoleInfo, Format(R"({"41101":{"Level":{0},"Exp":{1}},"EquipHeroId":41101})", level, exp));
    }

    static double BaseOf(PropType type) { return Tables().GetProp(type)->Base; }

private:
    int m_talent = 0;
};

TEST_F(HeroTest, MarkupsOfDifferentSourcesMultiplyAndOtherPercentagesAddUp)
{
    EXPECT_EQ(Stat(Atk), BaseOf(Atk));
    EXPECT_EQ(Stat(AtkMarkup), 1);

    // Both lines open at level 1. The hero's 50 percent and the talents' 15 + 5 = 20 percent are
    // different sources, so attack gets 1.5 * 1.2 = 1.8 and not 1.7.
    SetLines(41101, {1, 1}, {50, 10}, {50, 10});
    LoadHero(1, 0);
    Give(AtkMarkup, 15);
    Give(AtkMarkup, 5);
    Give(CoinMarkup, 15);
    Player().HeroInfo->HeroPropInfo.RefreshHeroProp();

    EXPECT_DOUBLE_EQ(Stat(AtkMarkup), 1.8);
    // Coins take the plain sum of both sources, 15 + 10 = 25 percent. Stat gives it as a fraction,
    // GetPropAddRateByType as a percentage.
    EXPECT_DOUBLE_EQ(Stat(CoinMarkup), 0.25);
    EXPECT_EQ(Player().HeroInfo->HeroPropInfo.GetPropAddRateByType(CoinMarkup), 25);
}

TEST_F(HeroTest, AnAmountTakesItsMarkupThenItsAbsolutePartThenItsBlessing)
{
    for (const auto& [type, amount] : {std::pair{AtkMarkup, 80},
                                       {AtkAbs, 20},
                                       {AtkBlessing, 50},
                                       {HPMarkup, 100},
                                       {HPRecoveryMarkup, 900},
                                       {ASPDMarkup, 30}})
        Give(type, amount);

    // GetPropByType stops before the blessing, which Stat includes. The markup scales the base
    // alone, the 20 comes on top, and the 50 percent blessing scales the whole.
    EXPECT_DOUBLE_EQ(Player().HeroInfo->HeroPropInfo.GetPropByType(Atk), 20 + 1.8 * BaseOf(Atk));
    EXPECT_DOUBLE_EQ(Stat(Atk), (20 + 1.8 * BaseOf(Atk)) * 1.5);
    // HPMarkup doubles recovery too, while the 900 of HPRecoveryMarkup leaves this figure
    // untouched.
    EXPECT_DOUBLE_EQ(Stat(HPRecovery), 2 * BaseOf(HPRecovery));
    EXPECT_DOUBLE_EQ(Stat(ASPD), 1.3 * BaseOf(ASPD));

    // A type without a table row counts as zero and leaves an error message; it does not throw.
    EXPECT_EQ(Stat(static_cast<PropType>(999)), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("no row 999 in prop"));
}

TEST_F(HeroTest, CombatCountsOnlyThePartnersOnOpenSites)
{
    Give(SkillCD, 50);
    Give(BossAtk, 200);
    const double shots = Stat(ASPD) + Stat(CriticalHitChance) + (Stat(CriticalHitDamage) - 1.2) / 20 + 0.1 +
                         Stat(DoubleShot) + Stat(TripleShot);
    const double alone = Stat(HP) + Stat(Atk) * shots * 1.5;

    // Gate 14 rules site 4. Equipping is accepted while it is shut, but the partner adds to the
    // combat value only once it opens.
    SetGate(14, false);
    Player().PartnerInfo->Equip(4, 3101);
    EXPECT_DOUBLE_EQ(Player().HeroInfo->GetCombat(), alone);
    SetGate(14, true);
    EXPECT_DOUBLE_EQ(Player().HeroInfo->GetCombat(), alone + Stat(Atk) * Tables().GetPartner(3101)->Atk * 0.1);
}

TEST_F(HeroTest, ARunOfPurchasesShowsAtOnceAndIsSavedAtItsEnd)
{
    PropLevelInfo& levels = *Player().PropLevelInfo;
    PropLevelConfig& band = Edit(Tables().GetPronLevel(1));
    band.HP = 10;
    band.HpRate = 2;
    SetRes(ResourceType::Gold, 30);

    EXPECT_EQ(levels.AddHpLevel(), 10);
    EXPECT_EQ(levels.AddHpLevel(), 20);
    // The prices of 10 and 20 have used up the 30 gold. A purchase that cannot be paid returns 0
    // and raises no event.
    EXPECT_EQ(levels.AddHpLevel(), 0);
    EXPECT_FALSE(levels.RedPoint());
    EXPECT_EQ(Player().GetRes(ResourceType::Gold), 0);
    EXPECT_EQ(Stat(HP), BaseOf(HP) + 2 * ConstDouble("HP_UP"));
    EXPECT_THAT(TakeEvents(), ElementsAre("PropChange", "PropChange"));

    // The purchases announced only the stat change. Wallet and levels are saved by this call, so a
    // run of purchases has to end with it.
    levels.SaveData(HP);
    EXPECT_THAT(TakeEvents(), testing::IsSupersetOf({"AssetsInfo", "PropLevelInfo"}));

    levels.HPLevel = 1'000'000'000;
    // With this much gold the price cannot be the obstacle, so the refusal comes from the level
    // cap.
    SetRes(ResourceType::Gold, 1e300);
    EXPECT_TRUE(levels.IsMax(HP));
    EXPECT_EQ(levels.AddHpLevel(), 0);
}

TEST_F(HeroTest, FeedingGrantsASkillPointForEachLevel)
{
    for (const int level : {1, 2, 3, 4, 99})
        Edit(Tables().GetHeroLevelExp(level)).Exp = 100;
    Give(ExpMarkup, 50);

    const struct
    {
        // With the 50 percent bonus an item of 33 gives 49.5, cut to 49. One of 200 gives 300, and
        // 10 + 300 pays three levels of 100 and leaves 10. At level 99, 1500 pays the last level
        // and the other 1400 are kept.
        int Level, Exp, ItemExp, NewLevel, NewExp;
    } cases[] = {{1, 0, 33, 1, 49}, {1, 70, 20, 2, 0}, {1, 10, 200, 4, 10}, {99, 0, 1000, 100, 1400}};
    for (const auto& meal : cases)
    {
        SCOPED_TRACE(meal.ItemExp);
        LoadHero(meal.Level, meal.Exp);
        Edit(Tables().GetAsset(3)).Param = meal.ItemExp;
        SetRes(ResourceType::Exp, 1);
        SetRes(ResourceType::SP, 0);

        Player().RoleInfo->UpHero(41101);
        EXPECT_EQ(Player().RoleInfo->GetHeroLevelById(41101), meal.NewLevel);
        EXPECT_EQ(Player().RoleInfo->GetHeroExpById(41101), meal.NewExp);
        EXPECT_EQ(Player().GetRes(ResourceType::SP), meal.NewLevel - meal.Level);
        EXPECT_EQ(Player().GetRes(ResourceType::Exp), 0);
    }
}

TEST_F(HeroTest, AMissingExperienceRowGivesNoFreeLevels)
{
    const_cast<OrderedMap<int, HeroLevelExpConfig>&>(Tables().GetHeroLevelExpConfig()).Erase(7);
    LoadHero(7, 0);
    Player().RoleInfo->UpHero(41101);

    // Without a row the price is -1, which must not be read as a price already met; the item's
    // experience is simply kept.
    EXPECT_EQ(Player().RoleInfo->GetHeroNeedExpById(41101), -1);
    EXPECT_EQ(Player().RoleInfo->GetHeroLevelById(41101), 7);
    EXPECT_EQ(Player().RoleInfo->GetHeroExpById(41101), Tables().GetAsset(3)->Param);
}

TEST_F(HeroTest, EveryOwnedHeroAddsItsLinesUpToTheFirstLockedOne)
{
    RoleInfo& roles = *Player().RoleInfo;
    // At level 7 the second line, due at 10, is locked and ends the walk, so the third stays out
    // although level 5 is reached. The sum is 7 from 41101 and 100 from 41102; 41103 is not owned.
    SetLines(41101, {1, 10, 5}, {1, 2, 3}, {7, 8, 9});
    SetLines(41102, {1}, {1}, {100});
    SetLines(41103, {0}, {1}, {1000});
    // Equal to the level loaded next, so the skill has to open on reaching the level, not after
    // passing it.
    Edit(Tables().GetHero(41101)).SkillUnlockLv = 7;
    LoadHero(7, 0);
    EXPECT_EQ(roles.HeroUnlockSkillId(0), Tables().GetHero(41101)->SkillId);

    Player().OnGetResource(41102, 1, -1);
    Player().OnGetResource(41102, 1, -1);
    roles.ChangeRoleId(41102);
    EXPECT_THROW(roles.ChangeRoleId(7), Error);
    EXPECT_THAT(TakeEvents(), ElementsAre("RoleInfo", "RoleInfo", "RoleIdChange"));
    EXPECT_EQ(roles.HeroCount(), 2);
    EXPECT_EQ(roles.HeroUnlockSkillId(0), -1);

    roles.UpdateAddition();
    EXPECT_THAT(roles.GetAllAddition(), ElementsAre(Pair(Atk, 107)));
}

TEST_F(HeroTest, TheAdCountStartsAnewAtSixNotAtMidnight)
{
    Player().RoleInfo->WatchAd();
    Player().DayCross(1, true);
    EXPECT_EQ(Player().RoleInfo->AdCount, 1);
    Player().SixClockCross(1, true);
    EXPECT_EQ(Player().RoleInfo->AdCount, 0);
}

}

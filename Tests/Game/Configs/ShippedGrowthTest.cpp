/*
 * Checks that heroes, items, stats, relics, research and the other growth tables can be raised to
 * the levels tested here without meeting a missing row or an impossible price. Small helpers cover
 * what several tables share, such as asset type, bullet and fusion rules, and the tests add what
 * is special to each table. Many row ids are computed from a type or stat and a level, so those
 * formulas are part of what is being checked.
 */
#include "Tests/Game/Configs/ShippedTablesTest.h"

namespace Tests
{
namespace
{

using namespace Game;
using namespace testing;

// The asset table stores the type as a plain int, hence the cast. An id with no asset row throws.
void ExpectAsset(int id, RewardType type)
{
    EXPECT_EQ(Tables().GetAsset(id)->Type, static_cast<int>(type));
}

void ExpectBullet(int id)
{
    EXPECT_THAT(Tables().GetBullet(id)->track, AnyOf(1, 2));
    EXPECT_GT(Tables().GetBullet(id)->Speed, 0);
}

/// Fusion leads to a later row of the same table, so it has no cycle, and every level has a price.
void ExpectItem(const auto& item, const auto& rows, auto getLevel, RewardType type)
{
    ExpectAsset(item.Id, type);
    // A target of 0 or less means the item does not fuse further.
    EXPECT_TRUE(item.Target <= 0 || (item.Target > item.Id && rows.Contains(item.Target)));
    // Calls the getter through a member pointer, so one loop serves the gear, skill and partner
    // level tables. It needs a row for every level from 1 to 100 of the item's quality.
    for (int level = 1; level <= 100; ++level)
        EXPECT_GE((Tables().*getLevel)(item.Quality, level)->Cost, 1);
}

TEST_F(ShippedTablesTest, HeroesAndItemsCanBeOwnedAndRaised)
{
    EXPECT_TRUE(Tables().GetHero(41101));
    ForEach(Tables().GetHeroConfig(), [](const auto& hero) {
        ExpectAsset(hero.Id, RewardType::Role);
        ExpectBullet(hero.BulletId);
        EXPECT_EQ(Tables().GetSkill(hero.SkillId)->Type, SkillType::RoleWith);
        // Unlock levels may repeat but never fall. The property and value lists are read by the
        // same index, and at throws if either is shorter.
        EXPECT_TRUE(std::ranges::is_sorted(hero.UnlockList));
        for (size_t i = 0; i < hero.UnlockList.size(); ++i)
            EXPECT_TRUE(Tables().GetProp(hero.PropList.at(i)) && hero.PropValueList.at(i) > 0);
    });
    for (int level = 1; level <= 99; ++level)
        EXPECT_GT(Tables().GetHeroLevelExp(level)->Exp, 0);

    // The empty braces keep the default ordering and the projection compares Type alone, so gear
    // of one type must stand together in the table.
    EXPECT_TRUE(std::ranges::is_sorted(Tables().GetGearConfig().Values(), {}, &GearConfig::Type));
    ForEach(Tables().GetGearConfig(), [](const auto& gear) {
        ExpectItem(gear, Tables().GetGearConfig(), &GameConfigManager::GetGearLevel, RewardType::Gear);
    });
    ForEach(Tables().GetPartners(), [](const auto& partner) {
        ExpectItem(partner, Tables().GetPartners(), &GameConfigManager::GetPartnerLevel, RewardType::Partner);
        ExpectBullet(partner.BulletId);
        EXPECT_GT(BigNumber(Tables().GetPartnerLevel(partner.Quality, 100)->Owned), 0);
        for (const int tag : partner.GetFlgList())
            EXPECT_TRUE(Tables().GetPartnerTag(tag));
    });
    // Fusion, asset and cost rules apply only to skills that can be released. Owned, Desc and
    // BaseProp are checked for the rest too, including the skills that heroes carry.
    ForEach(Tables().GetSkills(), [](const auto& skill) {
        if (skill.Type == SkillType::CanRelease)
            ExpectItem(skill, Tables().GetSkills(), &GameConfigManager::GetSkillLevel, RewardType::Skill);
        EXPECT_GT(BigNumber(Tables().GetSkillLevel(skill.Quality, 100)->Owned), 0);
        EXPECT_THAT(skill.Desc, HasSubstr("{0}"));
        // Looked up before the branches, so every skill needs a valid BaseProp although only buffs
        // use the result.
        const PropConfig& stat = *Tables().GetProp(skill.BaseProp);
        // Each kind needs different data: a bullet skill needs a bullet row, a buff needs a
        // percentage stat and must run out before its CD does, and the remaining kinds need a
        // range, a prefab and a hurt effect.
        if (skill.BulletType == SkillBulletType::Bullet)
            ExpectBullet(skill.FireId);
        else if (skill.BulletType == SkillBulletType::Buff)
            EXPECT_TRUE(stat.Percent == 1 && skill.Duration >= 1 && skill.CD > skill.Duration);
        else
            EXPECT_TRUE(skill.Range != 0 && !skill.SkillPrefab.empty() && !skill.HurtEffect.empty());
    });
}

TEST_F(ShippedTablesTest, EveryStatLevelHasAFinitePrice)
{
    for (int id = 1; id <= 103; ++id)
    {
        // Ids 21 to 49 and 55 to 99 are not looked at and may be absent.
        if (id <= 20 || (id >= 50 && id <= 54) || id >= 100)
            EXPECT_THAT(Tables().GetProp(id)->Percent, AnyOf(1, 2)) << id;
    }

    using Band = PropLevelConfig;
    // The order matters: the loop below numbers these pairs from 1, so the first must belong to
    // property 1 and the last to property 8.
    const std::pair<double Band::*, double Band::*> costs[] = {{&Band::ATK, &Band::AttackRate},
                                                               {&Band::HP, &Band::HpRate},
                                                               {&Band::HPRecovery, &Band::RecoverRate},
                                                               {&Band::ASPD, &Band::ASPDRate},
                                                               {&Band::CriticalHitChance, &Band::CritRate},
                                                               {&Band::CriticalHitDamage, &Band::CritDmgRate},
                                                               {&Band::DoubleShot, &Band::DoubleShotsRate},
                                                               {&Band::TripleShot, &Band::TripleShotsRate}};
    int stat = 0;
    for (const auto& [base, rate] : costs)
    {
        const int top = Tables().GetProp(++stat)->LevelMax;
        // Stops short of the top level, so that level itself needs no price.
        for (int level = 1; level < top; ++level)
        {
            const Band& band = *Tables().GetPronLevel(level);
            // The price grows by a fixed rate within a band and starts again from the base at
            // LevelMin. With base 10, rate 1.1 and LevelMin 101, level 103 costs 10 * 1.1^2 =
            // 12.1.
            const double cost = band.*base * std::pow(band.*rate, level - band.LevelMin);
            // A power that overflows becomes infinity. The assertion ends the test at the first
            // bad level, as the levels after it would likely fail the same way.
            ASSERT_TRUE(cost > 0 && std::isfinite(cost)) << "stat " << stat << ", level " << level;
        }
    }
}

TEST_F(ShippedTablesTest, RelicsAndTreesCanBeFinished)
{
    // Keys come in table order. A cost step's Count is an index into them, so step 0 must name the
    // first relic, and reordering the relic table breaks the match.
    const std::vector<int> relics = Tables().GetRelicConfig().Keys();
    ExpectIds(Tables().GetRelicCostConfig(), 0, 11);
    ForEach(Tables().GetRelicCostConfig(),
            [&](const auto& step) { EXPECT_TRUE(step.RelicId == relics.at(step.Count) && step.Cost > 0); });
    ForEach(Tables().GetRelicConfig(), [](const auto& relic) {
        // A relic's asset id is its own id times 1000, so relic 3 needs asset 3000.
        ExpectAsset(relic.Id * 1000, RewardType::Relic);
        for (const int stat : IntList(relic.Props))
            EXPECT_TRUE(Tables().GetProp(stat));
        // Level rows are shared by relic type: type 2 at level 5 reads row 20005.
        for (int level = 1; level <= 99; ++level)
            EXPECT_GT(Tables().GetRelicLevel(relic.Type * 10000 + level)->Cost, 0);
    });

    // A node that needs only earlier ones is on no cycle.
    const auto expectNode = [](const auto& node) {
        EXPECT_THAT(node.Pre, Each(AllOf(Ge(1), Lt(node.Id))));
        EXPECT_TRUE(Tables().GetProp(node.PropType) && node.MaxLevel > 0);
    };
    ExpectIds(Tables().GetMasterys(), 1, 23);
    ForEach(Tables().GetMasterys(), [&](const auto& talent) {
        expectNode(talent);
        EXPECT_GT(std::min(talent.CostSp, talent.PropAdd), 0);
    });
    ExpectIds(Tables().GetMineResearchs(), 1, 24);
    ForEach(Tables().GetMineResearchs(), [&](const auto& research) {
        expectNode(research);
        // Both lists need one positive entry per level, so a MaxLevel of 3 needs three costs and
        // three times.
        EXPECT_THAT((std::vector{research.Expends, research.ResearchTimes}),
                    Each(AllOf(SizeIs(research.MaxLevel), Each(Gt(0)))));
        EXPECT_TRUE(research.TaskId <= 0 ||
                    Tables().GetQuest(research.TaskId)->ActiveId == QuestActiveId::MineResearch);
    });
}

TEST_F(ShippedTablesTest, TraitsBlessingsAndTheBookNameRowsThatExist)
{
    ExpectIds(Tables().GetTraitCostConfig(), 1, 5);
    ForEach(Tables().GetTraitCostConfig(), [](const auto& slot) { EXPECT_GT(slot.Cost, 0); });
    ExpectIds(Tables().GetTraitKindConfig(), 1, static_cast<int>(Tables().GetTraitKindConfig().size()));
    ExpectIds(Tables().GetTraitLevelConfig(), 1, 8);
    ForEach(Tables().GetTraitLevelConfig(), [](const auto& quality) {
        // Rate may hold a fraction as far as loading goes, so the whole-number rule is checked
        // here.
        EXPECT_TRUE(quality.Rate >= 1 && quality.Rate == ToInt(quality.Rate));
        // A trait's id joins stat and quality: stat 3 at quality 5 is row 305. Each quality needs
        // such a row for all eight stats.
        for (int stat = 1; stat <= 8; ++stat)
            EXPECT_TRUE(Tables().GetProp(Tables().GetTrait(stat * 100 + quality.Quality)->PropType));
    });

    ExpectIds(Tables().GetBlessTypeConfig(), 1, 4);
    ForEach(Tables().GetBlessLevelConfig(), [](const auto& step) {
        // Each type owns a block of 30 ids: type 2 at level 5 is row 35.
        EXPECT_EQ(step.Id, (static_cast<int>(step.Type) - 1) * 30 + step.Level);
        // Past level 1 the row before must exist and have the same type, so a block cannot begin
        // partway or have holes.
        EXPECT_TRUE(step.Level == 1 || Tables().GetBlessLevel(step.Id - 1)->Type == step.Type);
        EXPECT_GE(step.Exp, 1);
    });

    ForEach(Tables().GetCollectionConfig(), [](const auto& set) {
        // The order follows the set's type numbers, 1 for gear, 2 for skills and 3 for partners. A
        // type of 0 wraps to a huge index and throws in at, just as 4 does.
        const std::array types = {RewardType::Gear, RewardType::Skill, RewardType::Partner};
        for (const int id : IntList(set.Ids))
            ExpectAsset(id, types.at(static_cast<size_t>(set.Type) - 1));
        EXPECT_TRUE(Tables().GetProp(set.Prop) && set.AddBaseValue > 0);
    });
}

}
}

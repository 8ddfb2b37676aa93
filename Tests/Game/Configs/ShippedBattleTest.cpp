/*
 * Checks the shipped tables against the rules that battles, unlock gates and the mine depend on.
 * Each test walks rows and follows their ids into other tables. Dereferencing a lookup that finds
 * no row throws, so a broken link fails the test even where no expectation names it. When a rule
 * here fails, either the data has a gap or the rule has changed with the game.
 */
#include "Tests/Game/Configs/ShippedTablesTest.h"

namespace Tests
{
namespace
{

using namespace Game;
using namespace testing;

TEST_F(ShippedTablesTest, EveryTableLoadsWholeWithEveryConstant)
{
    // Adding or removing a table means changing this count.
    EXPECT_THAT(Tables().TableNames(), SizeIs(75));
    for (const std::string& name : Tables().TableNames())
        EXPECT_TRUE(Tables().IsComplete(name)) << name;

    for (const std::string& name : SplitWords(R"(
        ATK_UP HP_UP HPRecovery_UP ASPD_UP CriticalHitChance_UP CriticalHitDamage_UP DoubleShot_UP TripleShot_UP
        BLESS_CoinAdd_DURATION BLESS_ATK_DURATION BLESS_SkillCD_DURATION COMBIN_NEED_COUNTS FlyBox_CD FlyBox_Time
        FlyBox_Skill_Time LIMITTIME_BOSSRUSH LIMITTIME_GOLDRUSH LIMITTIME_CAVERUSH LIMITTIME_DWARVENKING
        DWARVENKING_BOSS_ID BOSS_FREE_COUNT BOSS_AD_REPLENISHED_COUNT IDLE_REWARD_APPEAR_TIME IDLE_REWARD_MAX_TIME
        IDLE_REWARD_GEAR_TIME EXTRA_OBTAIN EXTRA_OBTAINCD Guide_Weak_End GUIDE_BLESS_COUNT GUIDE_IDLE_REWARD_COUNT
        GUIDE_IDLE_REWARD_TIME PICKAX_INITIAL_NUMBER PICKAX_DEFAULT_CD PICKAX_DEFAULT_MAX_CNT PICKAX_AD_NUMBER
        DRILL_AD_GET_NUMBER BOMB_AD_GET_NUMBER PICKAX_AD_DAILY_COUNT AUTO_MINE_COUNT1 AUTO_MINE_COUNT2
        MINE_RESEARCH_AD_COUNT MINE_RESEARCH_AD_SkipTime MINE_RESEARCH_Complete_Price MASTERY_RESET_PRICE
        HERO_EXP_AD_NUMBER HERO_EXP_AD_GET_NUMBER SUMMON_PRICE_NORMAL SUMMON_PRICE_FULL SUMMON_AD_INTERVAL
        SUMMON_AD_DAILY_COUNT SUMMON_AD_INITIAL SUMMON_AD_LIMIT SUMMON_AD_CHANGE PASS_MAX_Level PASS_Chest_Exp
        PASS_Chest_MAX_COUNT SEVENCHALLENGE_LAST_TIME Shake_Screen_Rate)"))
        EXPECT_GT(ConstDouble(name), 0) << name;
    // Kept out of the list above because 0 is a valid value here.
    EXPECT_THAT(ConstInt("Guide_OPEN"), AnyOf(0, 1));
}

TEST_F(ShippedTablesTest, EveryWaveCanBeFought)
{
    // Starts at the largest int so that the first hero replaces it. The result is the range of the
    // hero who reaches least far, which limits the enemies below.
    int shortestRange = std::numeric_limits<int>::max();
    for (const auto& [id, hero] : Tables().GetHeroConfig())
        shortestRange = std::min(shortestRange, hero.Range);

    // Generic so that main levels and cave rush rows, which share the same wave and multiplier
    // members, go through the same checks.
    const auto expectWaves = [&](const auto& level) {
        for (const std::string& wave : {level.Wave1, level.Wave2, level.Wave3, level.Wave4, level.Wave5})
        {
            for (const auto& [id, count] : Pairs(wave))
            {
                const EnemyConfig& enemy = *Tables().GetEnemy(id);
                // The factor 1.0 turns the integers into doubles, since a braced vector of doubles
                // accepts no narrowing.
                EXPECT_THAT((std::vector<double>{1.0 * count, 1.0 * enemy.Speed, enemy.Hp, enemy.Damage}), Each(Gt(0)));
                // An enemy of range 100 needs the shortest hero range to be at least 139.
                EXPECT_LE(enemy.Range + 39, shortestRange) << "nobody would reach enemy " << id;
                EXPECT_TRUE(enemy.BulletId <= 0 || Tables().GetBullet(enemy.BulletId)) << id;
            }
        }
        // The upper bound also rejects infinity, and NaN fails both comparisons.
        EXPECT_THAT((std::vector{level.MultiHP, level.MultiAttack}), Each(AllOf(Gt(0), Lt(1e300))));
    };
    const auto expectBoss = [](int id) { EXPECT_NE(Tables().GetEnemy(id)->EnemyType, EnemyType::NormalEnemy) << id; };

    // Stops the test here, because the loop is bounded by the same count and a short table would
    // otherwise leave levels unchecked.
    ASSERT_GE(Tables().GetLevelCount(), 300);
    for (int id = 1; id <= Tables().GetLevelCount(); ++id)
    {
        SCOPED_TRACE(Format("level {0}", id));
        const LevelConfig& level = *Tables().GetLevel(id);
        expectWaves(level);
        // Only the first entry of the last wave has to be a boss; the entries after it may be
        // normal enemies.
        expectBoss(Pairs(level.Wave5).front().first);
        EXPECT_THAT(level.Difficulty, AllOf(Ge(1), Le(6)));
        EXPECT_GT(BigNumber(level.Obtain), 0);
        for (const auto& [gear, chance] : Pairs(level.ObtainWidget))
            EXPECT_TRUE(Tables().GetGear(gear));
    }

    for (int id = 1; id <= Tables().GetCaveRushConfigCount(); ++id)
    {
        expectWaves(*Tables().GetCaveRushConfig(id));
        // CaveId is an enemy id as well, and has to lead to a structure.
        EXPECT_EQ(Tables().GetEnemy(Tables().GetCaveRushConfig(id)->CaveId)->EnemyType, EnemyType::StructEnemy);
    }
    for (int id = 1; id <= Tables().GetGoldRushConfigCount(); ++id)
        expectBoss(Tables().GetGoldRushConfig(id)->Enemy);
    for (int id = 1; id <= Tables().GetBossRushRewardConfigCount(); ++id)
        EXPECT_GT(Tables().GetBossRushRewardConfig(id)->Reward, 0);
    // The upper end comes from the table's own size, so the table may grow but its ids must run
    // from 1 without a gap.
    ExpectIds(Tables().GetBossRushDic(), 1, static_cast<int>(Tables().GetBossRushDic().size()));
    ForEach(Tables().GetBossRushDic(), [&](const auto& wave) {
        expectBoss(wave.Enemy);
        EXPECT_GT(std::min(wave.MultiHP, wave.MultiAttack), 0);
    });

    expectBoss(ConstInt("DWARVENKING_BOSS_ID"));
    ForEach(Tables().GetSnowRushConfigDic(), [](const auto& step) {
        // Hp has to rise with each step. Step 1 is compared with 0 and step 3 with step 2, so a
        // missing predecessor throws.
        EXPECT_GT(step.Hp, step.Id == 1 ? 0 : Tables().GetSnowRushConfig(step.Id - 1)->Hp);
        EXPECT_THAT(Pairs(step.Reward), Each(Pair(AllOf(Ge(1), Le(6)), Gt(0))));
    });
    ExpectIds(Tables().GetFlyBoxConfigDic(), 101, 103);
}

TEST_F(ShippedTablesTest, EveryGateExistsAndNamesWhatOpensIt)
{
    for (int id = 1; id <= 68; ++id)
    {
        // These ids are exempt and may have no row. The others up to 68 must exist, as the lookup
        // below is dereferenced.
        if (Value(id, AnyOf(36, 40, 44, 45, 56, 57)))
            continue;
        const LevelUnlockConfig& gate = *Tables().GetLevelUnlock(id);
        // The meaning of UnlockValue depends on UnlockType: a level id for type 1, a main-line
        // quest id for type 3.
        EXPECT_TRUE(gate.UnlockType != 1 || Tables().GetLevel(gate.UnlockValue)) << id;
        EXPECT_TRUE(gate.UnlockType != 3 || Tables().GetQuest(gate.UnlockValue)->Type == QuestType::MainLine) << id;
        // The two texts are parallel lists, one value per type. NumberList drops empty parts, so
        // only filled entries are counted.
        EXPECT_EQ(NumberList(gate.UnlockTypeOR).size(), NumberList(gate.UnlockValueOR).size()) << id;
    }
    EXPECT_LE(Tables().GetLevelUnlock(19)->UnlockValue, 0) << "no trait could ever be rolled";
}

TEST_F(ShippedTablesTest, TheMineHasWholeMapsAndPaysForEveryCell)
{
    // Asking for the largest int yields the last band, whose Meter ends the walk. Since that end
    // is exclusive, looking up a band's own Meter gives the next band: with ends 100, 200 and 300
    // the lookups are at 0, 100 and 200.
    for (int meter = 0; meter < Tables().GetMineConfig(std::numeric_limits<int>::max())->Meter;)
    {
        const MineConfig& band = *Tables().GetMineConfig(meter);
        // A copy, because the entry map is added to it and the table row must stay unchanged.
        std::vector<std::string> maps = band.Cfgs;
        maps.push_back(band.Enter);
        for (const std::string& name : maps)
        {
            EXPECT_THAT(*Tables().GetMineMapConfig(name), SizeIs(42)) << name;
            for (const MineMapConfig& cell : *Tables().GetMineMapConfig(name))
                EXPECT_TRUE(Tables().GetMineReward(cell.Type) && cell.Brick >= 0 && cell.Brick <= 8) << name;
        }
        meter = band.Meter;
    }

    ExpectIds(Tables().GetMineRewards(), 1, 17);
    ForEach(Tables().GetMineRewards(), [](const auto& cell) {
        // Cell types 4 to 16 pay. Types 1 to 3 and 17 must list no reward and have Autowidgets 0.
        const bool pays = cell.Id > 3 && cell.Id < 17;
        EXPECT_EQ(cell.RewardIdList.empty(), !pays);
        EXPECT_TRUE(pays || cell.Autowidgets == 0);
        // Ids and counts are matched by index; at throws if the count list is shorter.
        for (size_t i = 0; i < cell.RewardIdList.size(); ++i)
            ExpectGrantable(cell.RewardIdList[i], cell.RewardCountList.at(i));
    });
    // The chest also needs one positive WidgetList entry for each reward it can give.
    const MineRewardConfig& chest = *Tables().GetMineReward(BrickType::Chest);
    EXPECT_THAT(chest.WidgetList, AllOf(SizeIs(chest.RewardIdList.size()), Each(Gt(0))));
}

}
}

/*
 * Follows the table module from startup through the first lookups to shutdown, on small texts
 * written for each test or on the shipped tables. Bad texts serve as probes: parsing one leaves an
 * error, so the error list shows what was parsed and how often. TakeErrors also empties that list,
 * which is why a test can call it again to prove that nothing new was logged.
 */
#include "Framework/Runtime/EventBus.h"
#include "Game/Configs/Table.h"
#include "Game/GameDataEvents.h"
#include "Tests/Game/Configs/TablesTest.h"

namespace Tests
{
namespace
{

using namespace Game;
using namespace testing;

using TableStartupTest = TablesTest;

// Notes each progress value and asks, at that very moment, whether heroLevelExp is complete. The
// flag is overwritten at each event, so it holds the answer to the last one.
struct ProgressWatcher : Object
{
    std::vector<float> Seen;
    bool TextsWereThere = false;

    void OnProgress(float progress)
    {
        Seen.push_back(progress);
        TextsWereThere = Tables().IsComplete("heroLevelExp");
    }
};

TEST_F(TableStartupTest, ReportsProgressOnceTheTextsAreThereAndParsesNothing)
{
    // A parse of quest would log an error, as the next test shows, so the empty error list at the
    // end proves that startup left it alone.
    UseTables({{"heroLevelExp", R"({"1": {"exp": 5}})"}, {"quest", "not JSON"}, {"stranger", "not JSON"}});
    auto& watcher = New<ProgressWatcher>();
    // Subscribed before the start, or the single event at 0.1 would be missed.
    Events().Subscribe(GameDataEvents::LOADING_CHANGED, {&watcher, &ProgressWatcher::OnProgress});
    StartTables();

    EXPECT_THAT(watcher.Seen, ElementsAre(0.1f));
    EXPECT_TRUE(watcher.TextsWereThere);
    EXPECT_FALSE(Tables().IsComplete("stranger"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(TableStartupTest, NoTableIsBuiltTillAGetterAsksAndAFailedOneIsNotParsedAgain)
{
    const std::string row = R"({"type": 1, "level": 1, "icon1": "a", "itemId1": 2, "count1": 5, "icon2": "b",
                                "itemId2": 3, "count2": 6})";
    // The same row stands under 1, x and 3. Reading stops at x, which is no number, so row 1 is
    // kept and row 3 is never reached.
    StartTables({{"passRewards", Format(R"({"1": {0}, "x": {0}, "3": {0}})", row)}, {"quest", "not JSON"}});
    // Lets the game run on for a while, so that a parse put off till after startup would show too.
    Run(5);
    EXPECT_THAT(TakeErrors(), IsEmpty()) << "a table was parsed before anyone asked for it";

    for (int ask = 0; ask < 2; ++ask)
    {
        EXPECT_THAT(Tables().GetPassRewardConfigDic().Keys(), ElementsAre(1));
        EXPECT_TRUE(Tables().GetQuestConfig().empty());
        EXPECT_FALSE(Tables().IsComplete("passRewards"));
        EXPECT_FALSE(Tables().IsComplete("quest"));
        // Errors are taken in the first round alone. Had the second round parsed again, its errors
        // would still be there for the last check.
        if (ask == 0)
            EXPECT_THAT(TakeErrors(),
                        ElementsAre(HasSubstr("table \"passRewards\": row \"x\""), HasSubstr("table \"quest\"")));
    }
    EXPECT_EQ(Tables().GetPassRewardConfig(1)->Count2, 6);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(TableStartupTest, ATableKeepsItsTextAfterItsParseAndItsNameStaysTaken)
{
    const std::string levelsText = R"({"1": {"exp": 5}})";
    const std::string brokenText = R"({"1": {"exp": 7}, "x": {"exp": 8}})";
    // Declared before the tables that are given it, so it is destroyed after them.
    TableRegistry registry;
    Table<HeroLevelExpConfig> levels(registry, "heroLevelExp");
    Table<HeroLevelExpConfig> broken(registry, "broken");
    registry.AddText("heroLevelExp", levelsText);
    registry.AddText("broken", brokenText);

    // The second round must give the same answers and texts without another error, so a failed
    // parse is remembered as well as a good one.
    for (int ask = 0; ask < 2; ++ask)
    {
        EXPECT_TRUE(registry.CacheConfig("heroLevelExp"));
        EXPECT_FALSE(registry.CacheConfig("broken"));
        EXPECT_EQ(*registry.FindText("heroLevelExp"), levelsText);
        EXPECT_EQ(*registry.FindText("broken"), brokenText);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("table \"broken\": row \"x\"")));
    EXPECT_EQ(levels.Find(1)->Exp, 5);
    EXPECT_THAT(broken.All().Keys(), ElementsAre(1));
    for (const char* name : {"heroLevelExp", "broken"})
        EXPECT_THAT([&] { registry.AddText(name, "{}"); }, ThrowsMessage<Error>(HasSubstr("comes twice"))) << name;
}

TEST_F(TableStartupTest, TheLabelsTextAssetsStayLoadedTillTheAssetManagerShutsDown)
{
    UseTables({{"heroLevelExp", R"({"1": {"exp": 5}})"}});
    Await(Assets().Startup());
    // Counted between the two startups, so that the difference is what the tables alone hold: two,
    // as many as the labels that UseTables files its assets under.
    const size_t holds = Assets().HoldCount();
    Await(Tables().Startup());
    EXPECT_EQ(Assets().HoldCount(), holds + 2);

    Await(Assets().Shutdown());
    EXPECT_EQ(Assets().HoldCount(), 0);
}

TEST_F(TableStartupTest, FailsWithTheReasonInsteadOfWaiting)
{
    const AssetFile shop = {"shop.json", "text", "{}", "GameConfigs"};
    const AssetFile earlyShop = {"Early/shop.json", "text", "{}", "OtherConfigs"};
    // The third case has one shop under each label, and the folder does not tell them apart. The
    // fourth lacks GameConfigs as well, yet otherconfig is what gets reported. In the fifth that
    // file exists but has no defaultLanguage, which leaves the one error checked after the loop.
    // The last names "shop" as its language, a name that a table already has.
    const std::vector<std::pair<std::vector<AssetFile>, std::string>> cases = {
        {{shop}, "\"OtherConfigs\""},
        {{OtherConfigFile()}, "\"GameConfigs\""},
        {{OtherConfigFile(), earlyShop, shop}, "\"shop\" comes twice"},
        {{earlyShop}, "\"otherconfig\" is missing"},
        {{{"otherconfig.json", "text", "{}", "OtherConfigs"}, shop}, "\"otherconfig\" is missing or unreadable"},
        {{OtherConfigFile("shop"), shop}, "already a table named \"shop\""},
    };
    for (const auto& [files, reason] : cases)
    {
        UseAssets(files);
        EXPECT_THAT([&] { StartTables(); }, ThrowsMessage<Error>(HasSubstr(reason)));
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("table \"otherconfig\": member \"defaultLanguage\"")));
}

TEST_F(TableStartupTest, ATableAskedForDuringTheLoadStaysEmptyAndIncomplete)
{
    UseTables({{"heroLevelExp", R"({"1": {"exp": 5}})"}, {"traitLevel", R"({"1": {"rate": 5}})"}});
    Await(Assets().Startup());
    // Asking before the startup does no lasting harm: the same row is found at the end.
    EXPECT_FALSE(Tables().GetTraitLevel(1));
    // Not awaited yet, so the next lookup falls into the middle of the load. That one does last:
    // heroLevelExp stays empty even when the load is done.
    const Task<> startup = Tables().Startup();
    EXPECT_FALSE(Tables().GetHeroLevelExp(1));
    Await(startup);

    EXPECT_FALSE(Tables().GetHeroLevelExp(1));
    EXPECT_FALSE(Tables().IsComplete("heroLevelExp"));
    EXPECT_TRUE(Tables().GetTraitLevel(1));
}

TEST_F(TableStartupTest, RecordsOutliveTheShutdownThatEmptiesTheirTable)
{
    StartTables();
    // The handle is held across the shutdown and must keep its record readable when the table no
    // longer finds it.
    const Row<HeroConfig> hero = Tables().GetHero(41101);
    const std::string name = hero->Name;
    const Row<ShopConfig> shop = Tables().GetShop(6001);
    Await(Tables().Shutdown());

    EXPECT_FALSE(Tables().GetHero(41101));
    EXPECT_TRUE(Tables().GetHeroConfig().empty());
    EXPECT_FALSE(Tables().IsComplete("hero"));
    EXPECT_EQ(hero->Name, name);
    // The shop still answers after the shutdown that empties the hero table, and with the same
    // PayId.
    EXPECT_EQ(Tables().GetShop(6001)->PayId, shop->PayId);
}

}
}

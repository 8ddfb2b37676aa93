/*
 * Checks what the table getters and text readers return for well-formed, missing and borderline
 * input. Tests either replace chosen tables with small texts or call StartTables with no
 * arguments, then look rows up by id, level, band or name. Together they fix the rules callers
 * depend on: which lookups clamp, which come back empty, and which throw.
 */
#include "Game/Configs/RowTexts.h"
#include "Tests/Game/Configs/TablesTest.h"

namespace Tests
{
namespace
{

using namespace Game;
using namespace testing;

using GettersTest = TablesTest;

TEST_F(GettersTest, RowsKeepTheOrderOfTheTextAndAMissingOneIsNamed)
{
    // Key 9 occurs twice. The later value wins but the row keeps its first place, so the keys read
    // 9, 2 and Exp is 3.
    StartTables({{"heroLevelExp", R"({"9": {"exp": 1}, "2": {"exp": 5.0}, "9": {"exp": 3}})"}});

    EXPECT_THAT(Tables().GetHeroLevelExpConfig().Keys(), ElementsAre(9, 2));
    EXPECT_EQ(Tables().GetHeroLevelExp(9)->Exp, 3);
    EXPECT_EQ(Tables().GetHeroLevelExp(2)->Exp, 0) << "a real is no integer";
    // A getter's result for a missing row tests as false, as on the next check; it throws only
    // when dereferenced.
    EXPECT_THAT([] { *Tables().GetShop(7); }, ThrowsMessage<Error>(StrEq("no row 7 in shop")));
    EXPECT_FALSE(Tables().GetMineConfig(0));
}

TEST_F(GettersTest, WordsAreTranslatedAndConstantsParsedByTheirReader)
{
    // The words go through the French table, so "Gold" comes out as "Or". A pattern may use its
    // arguments in any order: 3 and "Or" are passed, and "Or pour 3" puts the second first.
    StartTables({{"CustomWords", R"({"Coin": {"str": "Gold"}, "Offer": {"str": "Pay"}, "Blank": {"str": " "}})"},
                 {"const", R"({"CD": {"valType": 2, "strVal": "-2.9"}, "List": {"valType": 3, "strVal": "1,2"}})"}});

    EXPECT_EQ(Word("Coin"), "Or");
    EXPECT_EQ(Word("Offer", 3, Word("Coin")), "Or pour 3");
    EXPECT_EQ(Word("Blank"), "");
    EXPECT_FALSE(Tables().GetMultilingual("  "));
    // Word keys are case-sensitive: "Coin" exists, "coin" does not.
    EXPECT_THAT([] { Word("coin"); }, ThrowsMessage<Error>(StrEq("no row \"coin\" in CustomWords")));

    EXPECT_EQ(ConstDouble("CD"), -2.9);
    // Truncates toward zero, so -2.9 gives -2 and not -3.
    EXPECT_EQ(ConstInt("CD"), -2);
    EXPECT_EQ(ConstText("List"), "1,2");
    EXPECT_THAT([] { ConstInt("List"); }, ThrowsMessage<Error>(HasSubstr("\"List\"")));
}

TEST_F(GettersTest, LevelsBelowOneReadAsOneExceptForGear)
{
    StartTables();

    EXPECT_EQ(Tables().GetLevel(-5)->Id, 1);
    EXPECT_EQ(Tables().GetSkillLevel(2, 0)->Level, 1);
    EXPECT_EQ(Tables().GetPartnerLevel(2, 0)->Quality, 2);
    // Gear does not clamp: level 0 has no row, where skills and partners fall back to level 1.
    // Clamping covers the level only, so the unknown quality 7 below still finds nothing.
    EXPECT_FALSE(Tables().GetGearLevel(2, 0));
    EXPECT_FALSE(Tables().GetSkillLevel(7, 1));
}

TEST_F(GettersTest, BandsAreFoundByTheirBounds)
{
    StartTables();

    // Holds the first level of band one and the first level after it. The lookups on both sides of
    // that border show that LevelMax is inclusive; level 0 lies below the first band and is not
    // clamped.
    const std::vector<int> firstLevels = {Tables().GetPronLevel(1)->LevelMin, Tables().GetPronLevel(1)->LevelMax + 1};
    EXPECT_EQ(Tables().GetPronLevel(firstLevels[1] - 1)->LevelMin, firstLevels[0]);
    EXPECT_EQ(Tables().GetPronLevel(firstLevels[1])->LevelMin, firstLevels[1]);
    EXPECT_FALSE(Tables().GetPronLevel(0));

    const std::string band = R"({"enter": "", "ty": 0, "cfg1": "a", "cfg2": "b", "cfg3": "c", "cfg4": "d",
                                 "cfg5": "e", "cfg6": "f"})";
    StartTables({{"mine", Replace(R"({"100": @, "200": @, "300": @})", "@", band)}});
    // A band's key is its exclusive upper end: meter 99 belongs to 100, but meter 100 already
    // belongs to 200. From 300 onwards the last band answers for any depth.
    for (const auto& [meter, end] : {std::pair(0, 100), {99, 100}, {100, 200}, {300, 300}, {5000, 300}})
        EXPECT_EQ(Tables().GetMineConfig(meter)->Meter, end);
    EXPECT_THAT(Tables().GetMineConfig(0)->Cfgs, ElementsAre("a", "b", "c", "d", "e", "f"));
}

TEST_F(GettersTest, AMineMapIsItsCellsInTheOrderOfTheText)
{
    const std::string cells = R"({"2": {"type": 5, "brick": 0}, "1": {"type": 1, "brick": 8}})";
    StartTables({{"mine101", cells}, {"mine017", cells}, {"mine001", "{}"}});

    EXPECT_THAT(*Tables().GetMineMapConfig("mine101"),
                ElementsAre(FieldsAre(2, BrickType::Chest, 0), FieldsAre(1, BrickType::Stone, 8)));
    // The same cells under this name give no map, so having a text is not enough. An empty table
    // gives no map either, unlike one that fails at its first row, which gives an empty list.
    EXPECT_FALSE(Tables().GetMineMapConfig("mine017"));
    EXPECT_FALSE(Tables().GetMineMapConfig("mine001"));
}

TEST_F(GettersTest, ListsDifferInWhatTheyForgive)
{
    // NumberList skips empty parts and cuts 4.9 to 4. The strict reader also cuts fractions but
    // refuses empty text, and IntList refuses both fractions and a trailing comma.
    EXPECT_THAT(NumberList("1,,4.9,"), ElementsAre(1, 4));
    EXPECT_THAT(StrictNumberList("5,12.9"), ElementsAre(5, 12));
    EXPECT_THROW(StrictNumberList(""), Error);
    EXPECT_THROW(IntList("1,2.5"), Error);
    EXPECT_THROW(IntList("1,"), Error);
    EXPECT_EQ(DateText("2024,2,29,23,59,58,x"), DateTime::Local(2024, 2, 29, 23, 59, 58));

    // A reward is type, id, count. The extra fourth part is ignored, and the closing semicolon
    // adds no empty reward to the daily list.
    StartTables({{"chargevip", R"({"1": {"type": 1, "days": 30, "reward": "1,2,300,x", "dailyreward": "1,2,5;4,9,1;",
                                         "function": ""}})"}});
    const ChargevipConfig& card = *Tables().GetChargevipConfig(1);
    EXPECT_EQ(card.Reward, (Reward{RewardType::Resource, 2, 300}));
    EXPECT_THAT(card.DailyRewards, ElementsAre(Reward{RewardType::Resource, 2, 5}, Reward{RewardType::Gear, 9, 1}));
    EXPECT_THAT(card.functions, IsEmpty());
}

}
}

/*
 * Feeds malformed table texts to the loader and checks how it reports them and what survives.
 * StartTables replaces the named tables, a query such as IsComplete or a getter reads them, and
 * TakeErrors collects the reported lines. The first test pins the wording for one bad table at a
 * time; the second loads several together to show that a failure stays within its own table.
 */
#include "Tests/Game/Configs/TablesTest.h"

namespace Tests
{
namespace
{

using namespace Game;
using namespace testing;

using BadRowsTest = TablesTest;

TEST_F(BadRowsTest, EachShapeAndFormatGivesOneLineThatSaysWhere)
{
    // Message is only the start of the expected text, so an empty one checks just the table name.
    // Some rows fail on value, not shape: 3000000000 exceeds a 32-bit int, "01" is the same id as
    // "1", 2023 has no 29 February, and "2024,2,29" lacks its time parts. The gearLevel key "a" is
    // accepted and the row fails later at owned, while skillLevel rejects the same key.
    const struct
    {
        std::string Table, Text, Message;
    } cases[] = {
        {"quest", "{", ""},
        {"quest", "[]", ""},
        {"heroLevelExp", R"({"one": {"exp": 1}})", R"(row "one": )"},
        {"heroLevelExp", R"({"3000000000": {"exp": 1}})", R"(row "3000000000": )"},
        {"heroLevelExp", R"({"1": 5})", R"(row "1": member "exp": )"},
        {"heroLevelExp", R"({"1": {"exp": null}})", R"(row "1": member "exp": )"},
        {"heroLevelExp", R"({"1": {"exp": 1}, "01": {"exp": 2}})", R"(row "01": there is already a row 1)"},
        {"const", R"({"CD": {"valType": 1, "strVal": 5}})", R"(row "CD": member "strVal": )"},
        {"CustomWords", R"({"Hi": {"str": "Hello"}})", R"(row "Hi": member "str": no row "Hello" in french)"},
        {"french", R"({"1": {"name": "a", "language": ""}, "2": {"name": "a", "language": ""}})",
         R"(row "2": there is already a row "a")"},
        {"gearLevel", R"({"a": {"quality": 1, "level": 1, "owned": "", "cost": 1}})", R"(row "a": member "owned": )"},
        {"skillLevel", R"({"a": {"quality": 1, "level": 1, "owned": "", "cost": 1}})", R"(row "a": )"},
        {"partnerLevel", R"({"1": {"quality": 2, "level": 3, "owned": "", "cost": 1},
                             "2": {"quality": 2, "level": 3, "owned": "", "cost": 1}})",
         R"(row "2": there is already a row of quality 2 and level 3)"},
        {"mine004", R"({"1": {"type": 2}})", R"(row "1": member "brick": )"},
        {"summonWidget", R"({"1": {"quality1": 1}})", R"(row "1": member "quality2": )"},
        {"Mastery", R"({"1": {"pre": "1,x"}})", R"(row "1": member "pre": )"},
        {"chargevip", R"({"1": {"type": 1, "days": 1, "reward": "1,2"}})", R"(row "1": member "reward": )"},
        {"BulletinBoard", R"({"1": {"openTime": "2023,2,29,0,0,0"}})", R"(row "1": member "openTime": )"},
        {"BulletinBoard", R"({"1": {"openTime": "2024,2,29"}})", R"(row "1": member "openTime": )"},
    };
    for (const auto& [table, text, message] : cases)
    {
        SCOPED_TRACE(text);
        StartTables({{table, text}});
        EXPECT_FALSE(Tables().IsComplete(table));
        // Asked twice on purpose: the single matcher below fails if the second query reports the
        // error again.
        EXPECT_FALSE(Tables().IsComplete(table));
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith(Format("table \"{0}\": {1}", table, message))));
    }
}

TEST_F(BadRowsTest, ATableKeepsTheRowsBeforeTheBadOneAndOthersAreUntouched)
{
    // Reading stops at the first bad row. Row 3 of heroLevelExp is well formed but follows row 2,
    // which has no exp, so only row 1 is kept.
    StartTables({{"heroLevelExp", R"({"1": {"exp": 5}, "2": {}, "3": {"exp": 7}})"},
                 {"mine001", R"({"1": {"type": 2, "brick": 0}, "2": {"type": 2}})"},
                 {"mine002", R"({"x": {"type": 2, "brick": 0}})"},
                 {"traitLevel", R"({"1": {"rate": 2.5}})"}});

    EXPECT_THAT(Tables().GetHeroLevelExpConfig().Keys(), ElementsAre(1));
    EXPECT_THAT(*Tables().GetMineMapConfig("mine001"), SizeIs(1));
    // A map that fails at its first row has a list, and it is empty.
    EXPECT_THAT(*Tables().GetMineMapConfig("mine002"), IsEmpty());
    // One line for each of the three broken tables. The errors are taken before traitLevel is
    // queried.
    EXPECT_THAT(TakeErrors(), SizeIs(3));
    EXPECT_TRUE(Tables().IsComplete("traitLevel"));
}

}
}

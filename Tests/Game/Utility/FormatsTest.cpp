/*
 * Pins down how numbers become short texts, how config texts become numbers and rewards, and where
 * one day ends and the next begins. Most tests are lists of edge cases with exact results, so a
 * change in rounding, suffixes or error handling shows up as a named case. The day tests set the
 * clock themselves, and the last test starts the tables before it asks for names.
 */
#include "Engine/Core/Clock.h"
#include "Game/Utility/CommonUtils.h"
#include "Tests/Game/Configs/TablesTest.h"

#include <set>

namespace Tests
{
namespace
{

using namespace Game;
using namespace CommonUtils;
using namespace testing;

using FormatsTest = TablesTest;

constexpr double Infinity = std::numeric_limits<double>::infinity();

TEST_F(FormatsTest, ShowsBigNumbers)
{
    // Each letter is a step of 1000, and after Z come pairs: J is the 10th step, 1e30, and CX is 3
    // * 26 + 24 = 102, so 1e306. The letter is chosen before rounding, which is why 999.9995
    // thousands read 1000.00A and not 1B. Negative numbers get no letter.
    const std::pair<double, std::string> cases[] = {{0, "0"},
                                                    {999, "999"},
                                                    {999.5, "999.50"},
                                                    {1000, "1A"},
                                                    {1234, "1.23A"},
                                                    {1005, "1.01A"},
                                                    {999'999.5, "1000.00A"},
                                                    {1.5e6, "1.50B"},
                                                    {1e30, "1J"},
                                                    {1e78, "999Y"},
                                                    {2.5e81, "2.50AA"},
                                                    {1.255e307, "12.55CX"},
                                                    {-5000, "-5000"},
                                                    {-1234.5, "-1234.50"},
                                                    {-0.001, "0.00"},
                                                    {-3e9, "-3000000000"},
                                                    {Infinity, "Infinity"},
                                                    {-Infinity, "-Infinity"},
                                                    {std::numeric_limits<double>::quiet_NaN(), "NaN"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(DoubleToString(number), text);

    EXPECT_EQ(DoubleRemoveDecimal(12.9), 12);
    // A large positive number keeps its fraction, while the equally large negative one below loses
    // it.
    EXPECT_EQ(DoubleRemoveDecimal(3e9 + 0.5), 3e9 + 0.5);
    EXPECT_EQ(DoubleRemoveDecimal(-3e9 - 0.5), -3e9);
}

TEST_F(FormatsTest, ReadsBigNumbers)
{
    // A capital E is the fifth letter, so 2E is 2 * 1000^5, while a small e with a sign is an
    // exponent. A small letter or a percent sign after the number is ignored. CZ is step 104, or
    // 1e312, which overflows to infinity.
    const std::pair<std::string, double> cases[] = {
        {"12", 12},      {" -1,200.5 ", -1200.5}, {"1.5e+20", 1.5e20}, {"2 e+5", 2e5}, {"3A", 3000}, {"2E", 2e15},
        {"1,000B", 1e9}, {"1.5AB", 1.5e84},       {"2CZ", Infinity},   {"7a", 7},      {"100%", 100}};
    for (const auto& [text, number] : cases)
        EXPECT_DOUBLE_EQ(ConfigStringToDouble(text), number) << text;
    // A text must start with a number and finish any exponent it begins. Unlike a suffix that
    // overflows, an exponent that does so is an error.
    for (const char* text : {"", "K", "-", ",5", "1e+", "e+5", "1e+2.5", "1e400"})
        EXPECT_THROW(ConfigStringToDouble(text), Error) << text;
}

TEST_F(FormatsTest, ReadsRewardTexts)
{
    EXPECT_THAT(GetRewardByString(""), IsEmpty());
    EXPECT_THAT(GetRewardByString("1,1,5e12;4,2001,1,ignored"),
                ElementsAre(Reward{RewardType::Resource, 1, 5e12}, Reward{RewardType::Gear, 2001, 1}));
    // A closing semicolon counts as an empty entry, and so fails like a missing field.
    for (const char* text : {"1,1,5;", "1,1,5;;1,2,5", "1,1", "1,gold,5"})
        EXPECT_THROW(GetRewardByString(text), Error) << text;
}

TEST_F(FormatsTest, CountsDays)
{
    Clock::Get().SetNow(DateTime::Local(2027, 1, 4, 5, 59, 59));
    EXPECT_NEAR(GetSixEndTime(), 1, 0.001);
    // At six exactly the count starts again at a whole day; it does not show zero.
    Clock::Get().SetNow(DateTime::Local(2027, 1, 4, 6));
    EXPECT_NEAR(GetSixEndTime(), 86'400, 0.001);

    EXPECT_TRUE(IsSameDay(0, 86'399));
    EXPECT_FALSE(IsSameDay(86'399, 86'400));
    // Days must be rounded down: -1 / 86400 cut towards zero would put both times in day 0.
    EXPECT_FALSE(IsSameDay(-1, 0));
    EXPECT_TRUE(IsSameDay(86'400, DateTime::Local(1970, 1, 2, 23)));
    // The same day and month a year later must not match.
    EXPECT_FALSE(IsSameDay(86'400, DateTime::Local(1971, 1, 2)));
}

TEST_F(FormatsTest, EveryQualityAndDifficultyHasANameOfItsOwn)
{
    StartTables();
    std::set<std::string> qualities;
    std::set<std::string> difficulties;
    for (int rank = 0; rank <= 7; ++rank)
    {
        qualities.insert(GetQualityString(rank));
        difficulties.insert(GetLevelDifficultyShow(rank));
    }
    // Eight ranks are asked for six names, so two calls must return a name already in the set.
    EXPECT_THAT(qualities, SizeIs(6));
    EXPECT_THAT(difficulties, SizeIs(6));
}

}
}

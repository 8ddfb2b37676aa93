/*
 * Pins down the edge cases of the basic value types: JSON text, the ordered map, number parsing
 * and narrowing, UTF-8 and calendar dates. These are plain tests without a runtime; the date test
 * changes the process's time zone and has to put it back.
 */
#include "Engine/Core/DateTime.h"
#include "Engine/Core/JsonData.h"

#include <cmath>
#include <gmock/gmock.h>

namespace Tests
{
namespace
{

using namespace Engine;
using testing::ElementsAre;

TEST(JsonDataTest, EveryDoubleComesBackExactlyAndAsADouble)
{
    // 3.0 must not return as an integer, 0.1 + 0.2 needs 17 digits, and 5e-324 is the smallest
    // double above zero.
    for (const double value : {0.0, 3.0, 5e9, 123456789012345680.0, 0.1 + 0.2, -1e300, 5e-324})
        EXPECT_EQ(JsonData::Parse(JsonData(value).ToJson()), JsonData(value));
    // JSON has no form for these, so writing them throws.
    EXPECT_THROW(JsonData(NAN).ToJson(), Error);
    EXPECT_THROW(JsonData(INFINITY).ToJson(), Error);
}

TEST(JsonDataTest, EveryDoubleIsWrittenWithAFraction)
{
    // From 1e15 on, an exponent replaces the written-out digits.
    for (const auto& [value, text] :
         {std::pair(7.0, "7.0"), std::pair(-4e14, "-400000000000000.0"), std::pair(1e15, "1.0e+15"),
          std::pair(-2e20, "-2.0e+20"), std::pair(1.5e300, "1.5e+300"), std::pair(0.1, "0.1"),
          std::pair(1e-7, "1.0e-07")})
        EXPECT_EQ(JsonData(value).ToJson(), text);
}

TEST(JsonDataTest, MembersKeepTheirOrderAndALaterDuplicateWins)
{
    // The later "b" changes the value but keeps the first one's place. 2147483648 is one more than
    // an int holds.
    EXPECT_EQ(JsonData::Parse(R"({"b":1, "a":[null, {}, "\"\né"], "b":2147483648})").ToJson(),
              R"({"b":2147483648,"a":[null,{},"\"\u000aé"]})");
    EXPECT_EQ(JsonData::Parse(JsonData("bad \xFF byte").ToJson()).AsString(), "bad \uFFFD byte");
}

TEST(JsonDataTest, BadTextIsRefused)
{
    // The last text nests so deeply that a parser recursing without a limit would overflow the
    // stack.
    for (const std::string& text :
         {std::string(), std::string("{\"a\":"), std::string("1 2"), std::string("1e999"), std::string(100000, '[')})
        EXPECT_THROW(JsonData::Parse(text), Error) << text.substr(0, 9);
}

TEST(OrderedMapTest, OrderAndAddressesSurviveGrowingCopyingAndErasing)
{
    OrderedMap<std::string, int> map;
    const int* first = &map.Set("key 99", 99);
    for (int i = 98; i >= 0; --i)
        map.Set(Format("key {0}", i), i);
    // Callers may hold pointers to values while the map grows.
    EXPECT_EQ(map.Find("key 99"), first);

    auto copy = map;
    map.Clear();
    for (int i = 2; i < 99; ++i)
        EXPECT_TRUE(copy.Erase(Format("key {0}", i)));
    copy.Set("key 50", 50);
    copy.Set("key 1", -1);
    // Erasing leaves 99, 1 and 0. Key 50 is new again and goes last, while key 1 changes in place.
    EXPECT_THAT(copy.Values(), ElementsAre(99, -1, 0, 50));
    EXPECT_THROW(copy.At("key 7"), Error);
}

TEST(NumbersTest, ParsingTakesWholeFiniteNumbersOnly)
{
    EXPECT_EQ(ParseDouble(" +1.5e+3 "), 1500);
    for (const char* text : {"", "1,5", "1K", "inf", "nan", "1e999", "+-1"})
        EXPECT_FALSE(TryParseDouble(text)) << text;
    // Unlike ToInt below, parsing refuses a number out of range instead of clamping it.
    for (const char* text : {"1.0", "2147483648"})
        EXPECT_FALSE(TryParseInt(text)) << text;
}

TEST(NumbersTest, NarrowingSaturates)
{
    EXPECT_THAT((std::array{ToInt(-1.9), ToInt(1e300), ToInt(-INFINITY), ToInt(NAN)}),
                ElementsAre(-1, INT32_MAX, INT32_MIN, 0));
    // 2 to the 63rd is one above the maximum, and a plain cast would be undefined.
    EXPECT_EQ(ToLong(0x1p63), INT64_MAX);
}

TEST(StringsTest, FormatFillsOnlyWhatItHasAndUtf8RoundTrips)
{
    // Inserted text is not scanned again, and placeholders without an argument stay as they are.
    EXPECT_EQ(Format("{1} {0}{0} {2} {x} {", "{1}", 0.1 + 0.2), "0.3 {1}{1} {2} {x} {");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé€😀")), "aé€😀");
    // An overlong form, a surrogate and a cut-off sequence each become one replacement character.
    EXPECT_EQ(DecodeUtf8("\xC0\x80|\xED\xA0\x80|\xE2\x82"), U"\uFFFD|\uFFFD|\uFFFD");
}

TEST(DateTimeTest, DaysAreCalendarDaysAndSecondsAreReal)
{
    // In this zone the clocks go forward on 28 March 2027, so that day has 23 hours.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    const DateTime shortDay = DateTime::Local(2027, 3, 28, 15).Date();
    EXPECT_EQ(shortDay.AddDays(1).SecondsSince(shortDay), 23 * 3600);
    EXPECT_EQ(shortDay.AddDays(1).DaysSince(shortDay), 1);
    EXPECT_EQ(shortDay.AddSeconds(-0.001).DaysSince(shortDay), -1);
    // Six on the clock, not six hours after midnight, which would be 07:00.
    EXPECT_EQ(shortDay.Date(6).ToString(), "2027-03-28T06:00:00");
    unsetenv("TZ");
    tzset();

    EXPECT_EQ(DateTime::FromUnixSeconds(0).ToFileTime(), 116444736000000000);
    EXPECT_THROW(DateTime::Local(2027, 2, 29), Error);
    // Sums beyond the range must not wrap round to an early date.
    EXPECT_GT(DateTime::FromFileTime(INT64_MAX).AddDays(INT32_MAX).AddSeconds(1e300), shortDay);
}

}
}

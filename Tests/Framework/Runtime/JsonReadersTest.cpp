/*
 * Pins down how JSON values become C++ values, in three layers. The ValueAs functions read a
 * mismatched number as zero, the Read functions follow a chosen strictness, and FromJsonData and
 * ToJsonData carry whole records through their MapJson. Tables of texts with the expected readings
 * cover the numeric edges.
 */
#include "Framework/Runtime/Utility/JsonMapping.h"

#include <gmock/gmock.h>

namespace Tests
{
namespace
{

using namespace Framework::Runtime;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(JsonReadersTest, AValueOfAnotherKindReadsAsZero)
{
    struct Case
    {
        const char* Text;
        int Int;
        int64_t Long;
        double Double;
    };
    // 4294967298 is 2^32 + 2, so the int reading keeps the low 32 bits and gives 2. The double
    // reading gives 0 for it, although a small whole number like 7 does read as a double.
    for (const Case& each : {Case{"7", 7, 7, 7},
                             {"4294967298", 2, 4294967298, 0},
                             {"7.9", 0, 0, 7.9},
                             {"\"7\"", 0, 0, 0},
                             {"true", 0, 0, 0}})
    {
        const JsonData value = JsonData::Parse(each.Text);
        EXPECT_EQ(ValueAsInt(value), each.Int) << each.Text;
        EXPECT_EQ(ValueAsLong(value), each.Long) << each.Text;
        EXPECT_EQ(ValueAsDouble(value), each.Double) << each.Text;
    }
    EXPECT_FALSE(ValueAsBool(1));
    // Strings and absent values have no zero to fall back on, so they throw.
    EXPECT_THROW(ValueAsString(5), Error);
    EXPECT_THROW(ValueAsInt({}), Error);
}

TEST(JsonReadersTest, ASaveReadsANumberInAnyFormThatHoldsItsValueAndNeverNarrowsIt)
{
    struct Reads
    {
        std::optional<double> Int; ///< None: refused.
        std::optional<double> Long;
        std::optional<double> Double;
    };
    struct Case
    {
        const char* Text;
        Reads Saved;
        Reads OrZero;
    };
    const std::nullopt_t refused = std::nullopt;
    // SavedOrZero turns a wrong kind or a fraction into 0, but still refuses a number that is too
    // big: 3000000000 exceeds the int limit of 2147483647, and 1e19 the 64-bit limit of about
    // 9.2e18. So an overflow can't pass for an empty value. Null is refused either way.
    for (const Case& each : {Case{"5", {5, 5, 5}, {5, 5, 5}},
                             {"5.0", {5, 5, 5}, {5, 5, 5}},
                             {"-2e3", {-2000, -2000, -2000}, {-2000, -2000, -2000}},
                             {"3000000000", {refused, 3e9, 3e9}, {refused, 3e9, 3e9}},
                             {"3e9", {refused, 3e9, 3e9}, {refused, 3e9, 3e9}},
                             {"5.5", {refused, refused, 5.5}, {0, 0, 5.5}},
                             {"1e19", {refused, refused, 1e19}, {refused, refused, 1e19}},
                             {"true", {refused, refused, refused}, {0, 0, 0}},
                             {"\"5\"", {refused, refused, refused}, {0, 0, 0}},
                             {"[5]", {refused, refused, refused}, {0, 0, 0}},
                             {"null", {refused, refused, refused}, {refused, refused, refused}}})
    {
        SCOPED_TRACE(each.Text);
        const JsonData value = JsonData::Parse(each.Text);
        for (const auto& [kinds, reads] : {std::pair{Kinds::Saved, each.Saved}, {Kinds::SavedOrZero, each.OrZero}})
        {
            // Takes the reading as a callable, so that a refusal is thrown inside the check.
            // Comparing as double loses nothing, since the table's numbers are all exact in one.
            const auto expect = [](auto read, std::optional<double> wanted) {
                if (wanted)
                    EXPECT_EQ(static_cast<double>(read()), *wanted);
                else
                    EXPECT_THROW(read(), Error);
            };
            expect([&] { return ReadInt(value, kinds); }, reads.Int);
            expect([&] { return ReadLong(value, kinds); }, reads.Long);
            expect([&] { return ReadDouble(value, kinds); }, reads.Double);
        }
    }

    EXPECT_TRUE(ReadBool(true, Kinds::Saved));
    EXPECT_THROW(ReadBool(1, Kinds::Saved), Error);
    // Neither 1 nor the string "true" counts as true. The lenient kind reads both as false.
    EXPECT_FALSE(ReadBool(1, Kinds::SavedOrZero));
    EXPECT_FALSE(ReadBool("true", Kinds::SavedOrZero));
    EXPECT_TRUE(ReadBool(true, Kinds::SavedOrZero));
    for (const Kinds kinds : {Kinds::Saved, Kinds::SavedOrZero})
        EXPECT_THROW(ReadBool({}, kinds), Error);
}

struct Purse
{
    double Gold = 0;
    OrderedMap<int, std::vector<int>> Pockets;

    // Serves both directions, so a member listed here is read and written under the same name.
    void MapJson(JsonFields& fields) { fields("Gold", Gold)("Pockets", Pockets); }
};

TEST(JsonReadersTest, OneListOfMembersReadsAndWrites)
{
    // The exact text must come back: the double keeps its ".0", int keys become quoted strings,
    // and "2" stays before "1" because the map keeps insertion order.
    const std::string text = R"({"Gold":5000000000.0,"Pockets":{"2":[1,2],"1":[]}})";
    Purse purse;
    FromJsonData(JsonData::Parse(text), purse);
    EXPECT_EQ(ToJsonData(purse).ToJson(), text);

    // The error has to name the member that failed, so that a bad save can be traced.
    EXPECT_THAT([&] { FromJsonData(JsonData::Parse(R"({"Gold":1,"Pockets":3})"), purse); },
                ThrowsMessage<Error>(HasSubstr("\"Pockets\"")));
    // A missing member is an error unless the caller asks for the old value to be kept.
    EXPECT_THROW(FromJsonData(JsonData::Parse("{}"), purse), Error);
    EXPECT_NO_THROW(FromJsonData(JsonData::Parse("{}"), purse, Absent::KeepsItsValue));
}

}
}

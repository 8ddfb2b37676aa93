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
    EXPECT_THROW(ValueAsString(5), Error);
    EXPECT_THROW(ValueAsInt({}), Error);
}

struct Purse
{
    double Gold = 0;
    OrderedMap<int, std::vector<int>> Pockets;

    void MapJson(JsonFields& fields) { fields("Gold", Gold)("Pockets", Pockets); }
};

TEST(JsonReadersTest, OneListOfMembersReadsAndWrites)
{
    const std::string text = R"({"Gold":5000000000.0,"Pockets":{"2":[1,2],"1":[]}})";
    Purse purse;
    FromJsonData(JsonData::Parse(text), purse);
    EXPECT_EQ(ToJsonData(purse).ToJson(), text);

    EXPECT_THAT([&] { FromJsonData(JsonData::Parse(R"({"Gold":1,"Pockets":3})"), purse); },
                ThrowsMessage<Error>(HasSubstr("\"Pockets\"")));
    EXPECT_THROW(FromJsonData(JsonData::Parse("{}"), purse), Error);
    EXPECT_NO_THROW(FromJsonData(JsonData::Parse("{}"), purse, Absent::KeepsItsValue));
}

}
}

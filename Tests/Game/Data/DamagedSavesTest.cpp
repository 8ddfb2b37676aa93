#include "Engine/Core/Clock.h"
#include "Game/Data/GameData.h"
#include "Game/Data/Progress/LevelInfo.h"
#include "Game/Data/Progress/PlayerInfo.h"
#include "Game/Data/Quests/DailyTaskInfo.h"
#include "Game/Data/Wallet/AssetsInfo.h"
#include "Tests/Game/Support/PlayerTest.h"

namespace Tests
{
namespace
{

using namespace testing;

/// The tree with one value, at any depth, of another kind, far out of range or missing. Of a long list of like members
/// only the ends are damaged.
std::vector<JsonData> Damage(const JsonData& tree)
{
    std::vector<JsonData> results = {JsonData(), "text", JsonData::Array{1}, -1, std::numeric_limits<int>::max()};
    if (tree.GetKind() == JsonData::Kind::Array && !tree.Items().empty())
    {
        results.emplace_back(JsonData::Array());
        for (const JsonData& item : Damage(tree.Items().front()))
        {
            JsonData::Array items = tree.Items();
            items.front() = item;
            results.emplace_back(items);
        }
    }
    if (tree.GetKind() != JsonData::Kind::Object)
        return results;

    bool seenRow = false;
    for (const auto& [key, value] : tree.Members())
    {
        if (TryParseInt(key) && std::exchange(seenRow, true))
            continue;
        JsonData::Object members = tree.Members();
        for (const JsonData& damaged : Damage(value))
        {
            members.Set(key, damaged);
            results.emplace_back(members);
        }
        members.Erase(key);
        results.emplace_back(members);
    }
    return results;
}

class DamagedSaves : public PlayerTest
{
protected:
    OrderedMap<std::string, std::string> SaveAll()
    {
        OrderedMap<std::string, std::string> texts;
        for (const auto& store : Player().AllStores())
        {
            store->Save();
            texts.Set(store->GetDataName(), store->Serialize().ToJson());
        }
        Upload();
        return texts;
    }

    static void ExpectToSurviveAWeek(const std::string& name)
    {
        Guarded([] { Player().DayCross(7, false); });
        Guarded([] { Player().SixClockCross(7, false); });
        EXPECT_NO_THROW(Player().FindGameData(name)->Serialize().ToJson()) << name;
    }

    /// A load that is refused must say why and leave the text alone. One that succeeds must survive a new day.
    bool Loads(const std::string& name, const std::string& text)
    {
        SCOPED_TRACE(name + " = " + text.substr(0, 300));
        Relaunch(Now());
        SetSavedText(name, text);

        std::string log;
        const Log::Sink sink([&](Log::Level, std::string_view line) { log += line; });
        const Task<> load = BeginLoad();
        RunUntil([&] { return load.IsDone() || log.find("Cannot load") != std::string::npos; });
        if (load.IsDone())
        {
            ExpectToSurviveAWeek(name);
            Player().StopUploadData();
            return true;
        }
        Step(5);
        EXPECT_THAT(log, HasSubstr("Cannot load " + name + ": "));
        EXPECT_EQ(SavedText(name), text);
        return false;
    }
};

TEST_F(DamagedSaves, ATextThatIsNoObjectIsRefusedByEveryStore)
{
    for (const auto& [name, good] : SaveAll())
    {
        for (const std::string& text : {good.substr(0, good.size() / 2), good + "}", std::string("[1]"),
                                        std::string("7"), std::string("\"text\"")})
            EXPECT_FALSE(Loads(name, text)) << name << " = " << text;
        SetSavedText(name, good);
    }
}

TEST_F(DamagedSaves, NoDamagedMemberCrashesAStoreOrIsOverwrittenWhenRefused)
{
    // There are thousands of texts, and a launch takes long: a store reads all of its own in one, and only the last
    // that it refused goes through a whole load.
    for (const auto& [name, good] : SaveAll())
    {
        ASSERT_TRUE(Loads(name, good));
        std::string refused;
        for (const JsonData& tree : Damage(JsonData::Parse(good)))
        {
            const Log::Sink quiet([](Log::Level, std::string_view) {});
            try
            {
                Player().FindGameData(name)->LoadServerData(tree);
                ExpectToSurviveAWeek(name);
            }
            catch (const std::exception&)
            {
                if (tree != JsonData::Object()) // That is an erased save.
                    refused = tree.ToJson();
            }
        }
        EXPECT_FALSE(Loads(name, refused)) << name << " = " << refused;
        SetSavedText(name, good);
    }
}

TEST_F(DamagedSaves, WhatAStoreCannotDoWithoutIsNeverReset)
{
    const auto good = SaveAll();
    const std::string mine = R"({"meter":6,"time":1,"enterMapIndex":50,)";
    for (const auto& [name, text] : std::vector<std::pair<std::string, std::string>>{
             {"AssetsInfo", R"({"Gold":5.0})"},
             {"AssetsInfo", R"({"Assets":{"gold":5.0}})"},
             {"AssetsInfo", R"({"Assets":{"1":null}})"},
             {"LevelInfo", R"({"levelId":40})"},
             {"PlayerInfo", R"({"PlayerIcon":"","PlayerName":7})"},
             {"MineInfo", R"({"meter":900})"},
             {"MineInfo", mine + R"("mapIndex":-1})"},
             {"MineInfo", mine + R"("mapIndex":2,"0":{"type":99,"isCan":true,"palaceId":0}})"}})
    {
        EXPECT_FALSE(Loads(name, text)) << text;
        SetSavedText(name, good.At(name));
    }
}

TEST_F(DamagedSaves, AValueInAnotherFormReadsAsItsStoreSays)
{
    const auto good = SaveAll();
    const auto with = [&](const std::string& name, const std::string& key, const JsonData& value) {
        JsonData tree = JsonData::Parse(good.At(name));
        tree.Set(key, value);
        LoadWith(name, tree.ToJson());
    };

    // A claim that is not a bool is one not made.
    const std::string task = Player().DailyTaskInfo->Serialize().Members().begin()->first;
    with("DailyTaskInfo", task, JsonData::Parse(R"({"Got":5,"Ad":"yes"})"));
    EXPECT_FALSE(Player().DailyTaskInfo->GetDailyTaskGotById(ParseInt(task)));
    with("DailyTaskInfo", task, JsonData::Parse(R"({"Got":true})"));
    EXPECT_TRUE(Player().DailyTaskInfo->GetDailyTaskGotById(ParseInt(task)));

    // An amount that is no number is none; a number is itself in any form.
    LoadWith("AssetsInfo", R"({"Assets":{"1":3000000000,"2":true,"3":7.0,"4":"plenty"}})");
    EXPECT_EQ(Player().GetRes(ResourceType::Gold), 3e9);
    EXPECT_EQ(Player().GetRes(ResourceType::Gem), 0);
    EXPECT_EQ(Player().GetRes(ResourceType::Exp), 7);
    EXPECT_EQ(Player().GetRes(ResourceType::BossKey), 0);

    with("LevelInfo", "levelId", 5.0);
    EXPECT_EQ(Player().LevelInfo->LevelId(), 5);
    with("PlayerInfo", "ActiveGameTime", 5.0);
    EXPECT_EQ(Player().PlayerInfo->ActiveGameTime(), 5);

    // Where a store does not say that another kind is 0, what another form cannot hold without loss is refused.
    for (const JsonData& lossy : {JsonData(5.5), JsonData(int64_t{3000000000}), JsonData(true)})
    {
        JsonData tree = JsonData::Parse(good.At("MineInfo"));
        tree.Set("meter", lossy);
        EXPECT_FALSE(Loads("MineInfo", tree.ToJson())) << lossy.ToJson();
    }
}

}
}

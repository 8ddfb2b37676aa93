/*
 * Damages the saved texts of the game's data stores one value at a time and checks which damage
 * they still read and which they refuse. A player is first played forward so that the stores hold
 * something, and their texts are parsed into trees. A changed copy of a tree then goes either to
 * one new store on its own or through a whole start of the game, where a refusal shows only in the
 * log. Starts within a test share the saved texts, so a refused one has to be put back before the
 * next case.
 */
#include "Engine/Core/Clock.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/Activities/ActivityInfo.h"
#include "Game/Data/Activities/SevenChallengeInfo.h"
#include "Game/Data/Activities/SevenLoginInfo.h"
#include "Game/Data/Mail/BulletinBoardInfo.h"
#include "Game/Data/Mail/MailBoxInfo.h"
#include "Game/Data/Offers/CardInfo.h"
#include "Game/Data/Offers/FundsInfo.h"
#include "Game/Data/Offers/PassInfo.h"
#include "Game/Data/Progress/LevelInfo.h"
#include "Game/Data/Quests/DailyTaskInfo.h"
#include "Game/Data/Quests/MainLineInfo.h"
#include "Game/Data/Quests/QuestInfo.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Game/Data/Shops/ShopInfo.h"
#include "Tests/Game/Support/PlayerTest.h"

namespace Tests
{
namespace
{

using namespace testing;

// Gives a new store as its base type, so that one table of plain function pointers can create
// stores of different classes. The caller owns the result and hands it to Destroy.
template <class Store>
GameData& Make()
{
    return New<Store>();
}

/// The stores that read a number or a flag of another kind as 0 or false.
const OrderedMap<std::string, GameData& (*)()> LenientStores = {{"LevelInfo", &Make<LevelInfo>},
                                                                {"DailyTaskInfo", &Make<DailyTaskInfo>},
                                                                {"BulletinBoardInfo", &Make<BulletinBoardInfo>},
                                                                {"MailBoxInfo", &Make<MailBoxInfo>},
                                                                {"QuestInfo", &Make<QuestInfo>},
                                                                {"MainLineInfo", &Make<MainLineInfo>},
                                                                {"ActivityInfo", &Make<ActivityInfo>},
                                                                {"SevenChallengeInfo", &Make<SevenChallengeInfo>},
                                                                {"SevenLoginInfo", &Make<SevenLoginInfo>},
                                                                {"ShopDataInfo", &Make<ShopDataInfo>},
                                                                {"ShopInfo", &Make<ShopInfo>},
                                                                {"CardInfo", &Make<CardInfo>},
                                                                {"PassInfo", &Make<PassInfo>},
                                                                {"FundsInfo", &Make<FundsInfo>}};

/// The counters of quests as the older texts held them.
const std::string LegacyQuests = R"({"201":{"Count":7},"101":{"Count":3},"305":{"Count":4},"40001":{"Count":2}})";

/// Member names and, in lists, positions.
using Path = std::vector<std::string>;

std::string Named(const Path& path)
{
    std::string name;
    for (const std::string& step : path)
        name += "/" + step;
    return name;
}

/// The paths of every number and bool in the tree.
void FindValues(const JsonData& tree, Path& path, std::vector<Path>& found)
{
    using enum JsonData::Kind;
    switch (tree.GetKind())
    {
    case Bool:
    case Int:
    case Long:
    case Double: found.push_back(path); return;
    case Object:
        for (const auto& [key, member] : tree.Members())
        {
            // Each push is undone by a pop after the descent, so the shared path is the same on
            // return as on entry.
            path.push_back(key);
            FindValues(member, path, found);
            path.pop_back();
        }
        return;
    case Array:
        for (size_t i = 0; i < tree.Items().size(); ++i)
        {
            // A position is kept as text, so item 2 is the step "2"; With and At turn it back into
            // a number when they meet a list.
            path.push_back(ToText(static_cast<int>(i)));
            FindValues(tree.Items()[i], path, found);
            path.pop_back();
        }
        return;
    // Texts and nulls are not noted, so numbers inside a text that itself holds JSON stay unseen.
    default: return;
    }
}

/// The tree with the value at `path` replaced, or erased when there is none.
JsonData With(const JsonData& tree, const Path& path, const std::optional<JsonData>& value, size_t depth = 0)
{
    // The replacement goes in at the end of the path, and the levels above are rebuilt around it.
    // Without a value this gives a null, which is what a list item gets: the items after it keep
    // their positions, where erasing would move them.
    if (depth == path.size())
        return value.value_or(JsonData());
    const std::string& step = path[depth];
    if (tree.GetKind() == JsonData::Kind::Array)
    {
        JsonData::Array items = tree.Items();
        JsonData& item = items.at(static_cast<size_t>(ParseInt(step)));
        item = With(item, path, value, depth + 1);
        return items;
    }
    JsonData::Object members = tree.Members();
    // Only the last step erases. For {"MonthCard", "IsHave"} without a value, "MonthCard" is set
    // again to a copy that lacks "IsHave".
    if (depth + 1 == path.size() && !value)
        members.Erase(step);
    else
        members.Set(step, With(members.At(step), path, value, depth + 1));
    return members;
}

// Copies nothing, so the result is valid only as long as the tree. An empty path gives the tree
// itself, which the first test needs for the parent of a value at the top level.
const JsonData& At(const JsonData& tree, const Path& path)
{
    const JsonData* value = &tree;
    for (const std::string& step : path)
        value = value->GetKind() == JsonData::Kind::Array ? &value->Items().at(static_cast<size_t>(ParseInt(step)))
                                                          : &(*value)[step];
    return *value;
}

/// Values of each kind but that of `value`. The other number is a fraction: a whole one that the member cannot hold is
/// refused, as the last test shows.
std::vector<JsonData> OtherKinds(const JsonData& value)
{
    // These four differ from a number and from a flag alike. A flag is also tried as the number 1,
    // making five replacements, and a number as true and 2.5, making six.
    std::vector<JsonData> others = {"text", JsonData::Object(), JsonData::Array(), JsonData()};
    if (value.GetKind() == JsonData::Kind::Bool)
        others.emplace_back(1);
    else
        others.insert(others.end(), {JsonData(true), JsonData(2.5)});
    return others;
}

class ValuesOfAnotherKind : public PlayerTest
{
protected:
    /// A player who has played a while: something of every store is taken, bought or counted.
    static void Play()
    {
        Player().LevelInfo->SetLevelId(60);
        Player().LevelInfo->SetRecordLevelId(60);
        Player().LevelInfo->SetSnowRewardRecordId(3);
        for (int quest = 0; quest < 3; ++quest)
            Player().MainLineInfo->FinishMainLine(true);
        Player().MainLineInfo->UpdataDic(4);
        Player().ActivityInfo->UpdateActivityInfo();

        MailBoxInfo& mail = *Player().MailBoxInfo;
        mail.SendMail();
        if (!mail.MailInfos().empty())
            mail.ReadMail(mail.MailInfos().begin()->first);
        const std::string task = Player().DailyTaskInfo->Serialize().Members().begin()->first;
        Player().DailyTaskInfo->GetDailyTask(ParseInt(task));
        Player().BulletinBoardInfo->ShowDay = Now().ToFileTime();
        Player().BulletinBoardInfo->Save();

        SevenChallengeInfo& challenge = *Player().SevenChallengeInfo;
        challenge.TaskList.begin()->second.IsGet = true;
        challenge.ChestRewardList.begin()->second.IsGet = true;
        challenge.Save();
        Player().SevenLoginInfo->RewardList.begin()->second.IsGet = true;
        Player().SevenLoginInfo->Save();

        // The tests below look up the same first row of the shop table to find this count again,
        // so all of them must choose it alike.
        const int payId = Tables().GetShopConfig().begin()->first;
        Player().ShopDataInfo->CountPurchase(payId, 2);
        Player().ShopDataInfo->Poped(payId);
        Player().ShopInfo->AddAdCount(1, 1);
        Player().ShopInfo->AddExp(1, 30);

        CardInfo& cards = *Player().CardInfo;
        cards.MonthCard.IsHave = cards.LifeCard.IsHave = true;
        cards.MonthCard.BeginTime = cards.MonthCard.RewardTime = Now().Date().ToFileTime();
        cards.Save();
        Player().PassInfo->Deliver();
        Player().PassInfo->SetGotMoreCount(1);
        Player().FundsInfo->Deliver(FundType::Level);
    }

    /// The texts of the lenient stores after some play, and the older form of the quests' text.
    std::vector<std::pair<std::string, JsonData>> PlayedTexts()
    {
        Play();
        Upload();
        Reload();
        std::vector<std::pair<std::string, JsonData>> texts;
        for (const std::string& name : LenientStores.Keys())
            texts.emplace_back(name, JsonData::Parse(SavedText(name)));
        // QuestInfo thus comes twice, as its saved text and as the older one: fifteen entries for
        // fourteen stores.
        texts.emplace_back("QuestInfo", JsonData::Parse(LegacyQuests));
        return texts;
    }

    /// Empty when a new store, as each load makes, reads the text and goes through a week with it; else why not.
    static std::string Reads(const std::string& name, const JsonData& text)
    {
        const Log::Sink quiet([](Log::Level, std::string_view) {});
        GameData& store = LenientStores.At(name)();
        std::string why;
        try
        {
            // All four steps lie within the try: a value that loads but then breaks a day change
            // or the writing counts as refused too.
            store.LoadServerData(text);
            store.DayCross(7, false);
            store.SixClockCross(7, false);
            static_cast<void>(store.Serialize().ToJson());
        }
        catch (const std::exception& failure)
        {
            // Kept as text instead of passed on, so the store is destroyed on this way too and the
            // caller can print the reason.
            why = failure.what();
        }
        Destroy(&store);
        return why;
    }

    /// The same through a whole start: false when the store's text is refused.
    bool Starts(const std::string& name, const std::string& text)
    {
        Relaunch(Now());
        SetSavedText(name, text);
        // Declared before the sink that writes to it, so it outlives the sink.
        bool refused = false;
        const Log::Sink sink([&](Log::Level, std::string_view line) { refused |= line.starts_with("Cannot load"); });
        const Task<> load = BeginLoad();
        // Either outcome ends the wait. A refusal is known only by its log line, so waiting for
        // the task alone would rely on a refused load ending as well.
        RunUntil([&] { return load.IsDone() || refused; });
        Player().StopUploadData();
        return !refused;
    }
};

TEST_F(ValuesOfAnotherKind, EveryNumberAndFlagOfAnotherKindStillReads)
{
    std::vector<std::string> refused;
    std::set<std::string> checked;
    for (const auto& [name, text] : PlayedTexts())
    {
        std::vector<Path> paths;
        Path path;
        FindValues(text, path, paths);
        if (paths.empty())
            continue; // The quests' text of today holds its counters in a text.
        checked.insert(name);
        for (const Path& at : paths)
        {
            // A null is no value at all: it reads where the member may be missing, and only there. A pass without
            // "UnlockPassTime" is of an older form and starts anew, which a null does not ask for.
            const bool olderForm = name == "PassInfo" && at == Path{"UnlockPassTime"};
            // Finds by trial whether a null may stand here. An item of a list counts as allowed at
            // once; for a member of a record, the store is given the text without it. "levelId" of
            // LevelInfo, which must be present, gives false.
            const bool mayBeMissing = At(text, Path(at.begin(), at.end() - 1)).GetKind() == JsonData::Kind::Array ||
                                      (!olderForm && Reads(name, With(text, at, std::nullopt)).empty());
            for (const JsonData& other : OtherKinds(At(text, at)))
            {
                const std::string why = Reads(name, With(text, at, other));
                // Noted when outcome and expectation differ, in both directions. For "levelId" the
                // value "text" must read while a null must be refused; for a member that may be
                // missing, both must read.
                if (why.empty() != (mayBeMissing || !other.IsNone()))
                    refused.push_back(name + Named(at) + " = " + other.ToJson() + ": " + (why.empty() ? "read" : why));
            }
        }

        // The whole start agrees.
        const JsonData damaged = With(text, paths.front(), "text");
        EXPECT_TRUE(Starts(name, damaged.ToJson())) << name << " = " << damaged.ToJson();
    }
    EXPECT_THAT(refused, IsEmpty());
    // Guards against a store dropping out unnoticed because its text held no number or flag.
    EXPECT_EQ(checked.size(), LenientStores.size());
}

TEST_F(ValuesOfAnotherKind, AValueOfAnotherKindReadsAsZeroOrFalse)
{
    Play();
    Upload();
    const JsonData mail = JsonData::Parse(SavedText("MailBoxInfo"));
    // "SaveIdList" is keyed by mail id, and the mail's own record lies under the same id at the
    // top level, where the path below leads.
    const std::string taken = mail["SaveIdList"].Members().begin()->first;
    // A number is not taken as a flag, so 1 gives false and not true.
    LoadWith("MailBoxInfo", With(mail, {taken, "Got"}, 1).ToJson());
    EXPECT_FALSE(Player().MailBoxInfo->MailInfos().At(ParseLong(taken)).Got);

    const JsonData cards = Player().CardInfo->Serialize();
    LoadWith("CardInfo", With(cards, {"LifeCard", "IsHave"}, "true").ToJson());
    EXPECT_FALSE(Player().CardInfo->LifeCard.IsHave);

    const int payId = Tables().GetShopConfig().begin()->first;
    const JsonData records = Player().ShopDataInfo->Serialize();
    // 2.5 is not cut to 2; the count becomes 0. The 2.0 further down is whole and gives 2, so the
    // value decides and not the way it is written.
    LoadWith("ShopDataInfo", With(records, {ToText(payId), "Count"}, 2.5).ToJson());
    EXPECT_EQ(Player().ShopDataInfo->GetShopBuyCount(payId), 0) << "a fraction";
    LoadWith("ShopDataInfo", With(records, {ToText(payId), "Count"}, 2.0).ToJson());
    EXPECT_EQ(Player().ShopDataInfo->GetShopBuyCount(payId), 2) << "a whole number in another form";

    const JsonData level = Player().LevelInfo->Serialize();
    // A list is not looked into, so the 4 within it does not become the level.
    LoadWith("LevelInfo", With(level, {"bossDungeonLevelId"}, JsonData::Array{4}).ToJson());
    EXPECT_EQ(Player().LevelInfo->BossDungeonLevelId(), 0);
}

TEST_F(ValuesOfAnotherKind, WhatTheStoresCannotReadIsStillRefused)
{
    Play();
    Upload();
    Reload();
    const auto saved = [&](const std::string& name) { return JsonData::Parse(SavedText(name)); };
    const std::string mail = saved("MailBoxInfo")["SaveIdList"].Members().begin()->first;
    const std::string payId = ToText(Tables().GetShopConfig().begin()->first);
    struct Case
    {
        std::string Store;
        Path At;
        std::optional<JsonData> Value; ///< None: the member is taken out.
    };
    // Of the numbers out of range, 3000000000 lies beyond the 2147483647 of a signed 32-bit
    // integer and 1e19 beyond the roughly 9.22e18 of a 64-bit one. 4294967297 is the telling one:
    // cut to 32 bits it would be 1, a believable count, so its refusal shows that the range is
    // checked and the value not simply narrowed.
    for (const Case& each :
         std::vector<Case>{// A member that must be present.
                           {"LevelInfo", {"levelId"}, std::nullopt},
                           {"LevelInfo", {"levelId"}, JsonData()},
                           {"MainLineInfo", {"FinishedId"}, std::nullopt},
                           {"MailBoxInfo", {mail, "Got"}, std::nullopt},
                           {"MailBoxInfo", {mail, "MailBoxId"}, JsonData()},
                           {"ActivityInfo", {"1", "beginTime"}, std::nullopt},
                           {"CardInfo", {"MonthCard", "IsHave"}, JsonData()},
                           {"PassInfo", {"CurPassKey"}, std::nullopt},
                           {"ShopInfo", {"shopExps"}, std::nullopt},
                           {"ShopInfo", {"shopExps", "0", "exp"}, std::nullopt},
                           // A text of another kind.
                           {"LevelInfo", {"snowDamageRecord"}, 5},
                           {"QuestInfo", {"QuestInfo"}, JsonData::Array()},
                           {"PassInfo", {"DayTask"}, true},
                           {"FundsInfo", {"LevelGotRecord"}, JsonData()},
                           // A record or a list of another kind.
                           {"MailBoxInfo", {mail}, 5},
                           {"ActivityInfo", {"1"}, "soon"},
                           {"CardInfo", {"MonthCard"}, true},
                           {"ShopInfo", {"shopAdCount"}, 3},
                           {"ShopInfo", {"shopExps", "0"}, 0},
                           {"SevenChallengeInfo", {"taskList"}, JsonData::Array()},
                           {"DailyTaskInfo", {saved("DailyTaskInfo").Members().begin()->first}, false},
                           // A whole number that the member cannot hold.
                           {"LevelInfo", {"levelId"}, int64_t{3000000000}},
                           {"MainLineInfo", {"FinishedId"}, 3e9},
                           {"ShopDataInfo", {payId, "Count"}, int64_t{1} << 40},
                           {"MailBoxInfo", {mail, "MailBoxId"}, int64_t{-3000000000}},
                           {"BulletinBoardInfo", {"showDay"}, 1e19},
                           {"ShopInfo", {"shopAdCount", "1"}, int64_t{4294967297}}})
    {
        const JsonData good = saved(each.Store);
        const std::string text = With(good, each.At, each.Value).ToJson();
        EXPECT_FALSE(Starts(each.Store, text)) << each.Store << " = " << text;
        // Starts leaves the damaged text in place. Without this, the next case could be refused
        // because of this one and would prove nothing about its own damage.
        SetSavedText(each.Store, good.ToJson());
    }
}

}
}

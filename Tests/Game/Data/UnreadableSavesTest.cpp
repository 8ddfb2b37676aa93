/*
 * Checks what happens to saves that cannot be read or are too large to send. The load stops at a
 * message box, where the player tries again or starts the store afresh; a damaged text is then
 * kept aside, on the back end or else on the device. Tests plant a text after a relaunch, begin
 * the load, and answer boxes until it ends. The back end here accepts saves up to 32 MiB, so that
 * texts of several MiB can be planted at all.
 */
#include "Engine/Core/Clock.h"
#include "Engine/Core/Files.h"
#include "Framework/Runtime/Security/HashTool.h"
#include "Game/Data/GameData.h"
#include "Game/Data/Wallet/AssetsInfo.h"
#include "Game/Net/GameNetManager.h"
#include "Game/Purchase/Orders/OrderJournal.h"
#include "Game/Views/Common/MsgBoxView.h"
#include "Tests/Game/Support/PlayerTest.h"

#include <atomic>
#include <filesystem>

namespace Tests
{
namespace
{

using namespace testing;
using Server::Fault;

constexpr size_t MiB = 1 << 20;

/// A text that no store can read, cut off, of that size; `mark` tells one from another.
std::string Damaged(size_t bytes, char mark = 'x')
{
    // The closing quote and brace are never added, so the text cannot parse. The size must not be
    // below that of the head, or the unsigned difference wraps round.
    const std::string head = R"({"Pad":")";
    return head + std::string(bytes - head.size(), mark);
}

/// A readable text of the store, padded to that size with a member that no store reads.
std::string Padded(const std::string& good, size_t bytes)
{
    JsonData tree = JsonData::Parse(good);
    // The result is a few bytes over the size asked for, because the member's name and punctuation
    // come on top. The good text must not be longer than that size.
    tree.Set("Pad", std::string(bytes - good.size(), 'p'));
    return tree.ToJson();
}

/// Against a back end that keeps saves larger than one answer can carry, as one of another make may.
class UnreadableSaves : public PlayerTest
{
protected:
    explicit UnreadableSaves(BackEndKind kind = BackEndKind::Settling)
        : PlayerTest(kind, {.Names = 1000, .StoreBytes = 32 * MiB, .Bytes = 32 * MiB})
    {}

    static auto Box() { return Screens().GetOpenedView<MsgBoxView>(); }
    static std::string BoxText() { return Box()->DataAs<MsgBoxViewData>()->Content; }

    /// Runs until a box is open or the load is over, and answers whether it was a box.
    bool UntilBoxOrLoaded(const Task<>& load)
    {
        // A box counts once no view is still being processed, so it can be answered right away. If
        // the load is over, the answer is false even with a box open.
        RunUntil([&] { return load.IsDone() || (Box() && !Screens().HaveProcessingView()); });
        return !load.IsDone();
    }

    void Answer(bool startAfresh)
    {
        // The sure button starts afresh, and the cancel button tries again. The step lets the game
        // take in the click before the test looks for the next box.
        Box()->CallUIEvent(startAfresh ? "OnViewSureBtnClicked" : "OnViewCancelBtnClicked");
        Step();
    }

    /// A save by name, which a full load does not bring; empty when there is none.
    std::string SavedByName(const std::string& dataName)
    {
        const auto save = Await(GameNetManager::Instance()->LoadData(dataName));
        return save.Data ? save.Data->Data : "";
    }

    size_t FullLoadBytes()
    {
        size_t bytes = 0;
        // A failed load throws at value() instead of passing for a size of 0.
        const auto saves = Await(GameNetManager::Instance()->LoadAllData()).Data.value().AllData.value();
        for (const auto& [name, text] : saves)
            bytes += name.size() + text.size();
        return bytes;
    }

    std::string KeptOnDevice(const std::string& dataName)
    {
        const std::string path = Folder.Path() + "/" + dataName + ".unreadable";
        return Files::Exists(path) ? Files::Read(path) : "";
    }
};

TEST_F(UnreadableSaves, ASaveThatCannotBeReadWaitsForThePlayerAndIsKeptAsideWhenStartedAfresh)
{
    Reload(); // Some stores change at their first load.
    OrderedMap<std::string, std::string> before;
    // These texts are compared at the end, to show that starting the wallet afresh leaves the
    // other stores as they were.
    for (const auto& store : Player().AllStores())
        before.Set(store->GetDataName(), store->Serialize().ToJson());
    const std::string damaged = Damaged(100);
    Relaunch(Now());
    SetSavedText("AssetsInfo", damaged);

    int refusals = 0;
    // Each attempt at the damaged wallet logs one such line, so the count tells how often the load
    // was tried.
    const Log::Sink sink(
        [&](Log::Level, std::string_view line) { refusals += line.starts_with("Cannot load AssetsInfo: ") ? 1 : 0; });
    const Task<> load = BeginLoad();
    ASSERT_TRUE(UntilBoxOrLoaded(load));
    EXPECT_THAT(BoxText(), AllOf(HasSubstr("AssetsInfo"), HasSubstr("cannot be read")));

    // No retry behind the player's back; trying again asks again.
    Run(5);
    EXPECT_EQ(refusals, 1);
    Answer(false);
    // Waiting for the second refusal as well makes sure that this is a new box and not the one
    // just answered.
    RunUntil([&] { return refusals == 2 && Box() && !Screens().HaveProcessingView(); });
    EXPECT_EQ(SavedText("AssetsInfo"), damaged);

    Answer(true);
    RunUntil([&] { return load.IsDone(); });
    // The damaged text holds no resources, so 2 Exp can come only from the start values of a new
    // wallet.
    EXPECT_EQ(Player().GetRes(ResourceType::Exp), 2) << "a new wallet";
    Upload();
    EXPECT_EQ(SavedByName("AssetsInfo.unreadable"), damaged);
    EXPECT_EQ(SavedText("AssetsInfo.unreadable"), "") << "a full load leaves the copy out";
    std::vector<std::string> changed;
    for (const auto& [name, text] : before)
    {
        // Names are collected first, so that a failure lists each changed store at once.
        if (name != "AssetsInfo" && Player().FindGameData(name)->Serialize().ToJson() != text)
            changed.push_back(name);
    }
    EXPECT_THAT(changed, IsEmpty());
    Reload();
    EXPECT_FALSE(Box()) << "the next start loads the new wallet";
}

TEST_F(UnreadableSaves, FourFreshStartsOfALargeDamagedStoreKeepOneCopyAndThenTheGameStarts)
{
    // An older game named each copy after its moment, and every full load brought them all.
    const std::string older = Damaged(5 * MiB, 'o');
    SetSavedText("AssetsInfo.unreadable.2026-12-01T10:00:00", older);
    SetSavedText("AssetsInfo.unreadable.2026-12-02T10:00:00", older);

    // Two of the starts fall in one second.
    const std::string marks = "abcd";
    for (size_t start = 0; start < marks.size(); ++start)
    {
        SCOPED_TRACE(start);
        Upload();
        // The third start adds no seconds and so falls in the same second as the second one; a
        // copy named after its moment would clash there.
        Relaunch(Now().AddSeconds(start == 2 ? 0 : 60));
        SetSavedText("AssetsInfo", Damaged(5 * MiB, marks[start]));
        const Task<> load = BeginLoad();
        ASSERT_TRUE(UntilBoxOrLoaded(load));
        Answer(true);
        // One answer must be enough: a second box here would mean that the copy or the new wallet
        // was refused.
        ASSERT_FALSE(UntilBoxOrLoaded(load)) << BoxText();
    }

    Reload();
    EXPECT_FALSE(Box());
    EXPECT_EQ(Player().GetRes(ResourceType::Exp), 2);
    EXPECT_EQ(SavedByName("AssetsInfo.unreadable"), Damaged(5 * MiB, 'd')) << "the latest copy";
    EXPECT_EQ(SavedByName("AssetsInfo.unreadable.2026-12-01T10:00:00"), "");
    // The kept copy has 5 MiB, so a full load below 1 MiB brings neither it nor the older ones.
    EXPECT_LT(FullLoadBytes(), MiB);
}

/// Against a back end of the first protocol, for which the orders of this device keep the texts of their goods.
struct UnreadableSavesOfOrders : UnreadableSaves
{
    UnreadableSavesOfOrders() : UnreadableSaves(BackEndKind::FirstProtocol) {}
};

TEST_F(UnreadableSavesOfOrders, AnOrdersTextThatCannotBeReadIsKeptOnTheDeviceAndTheBackEndsIsUsed)
{
    const std::string damaged = Damaged(100, 'j');
    struct Case
    {
        std::string Name;
        bool BackEndReadable;
    };
    for (const Case& each : {Case{"the back end's text reads", true}, {"neither reads", false}})
    {
        SCOPED_TRACE(each.Name);
        // The gain gives the wallet an amount that a new one lacks, so the check of the gems tells
        // which text was loaded.
        Player().OnGetResource(ResourceType::Gem, 77, 0);
        const double gems = Player().GetRes(ResourceType::Gem);
        const std::string good = SavedText("AssetsInfo");
        const std::string backEnds = each.BackEndReadable ? good : Damaged(100, 'b');
        // Made on the back end's text, which it names.
        const JsonData entry =
            JsonData::Object{{"Id", "order"},
                             {"PurchaseItemIds", JsonData::Array{"gems"}},
                             {"Step", 2},
                             {"Unsaved", JsonData::Object{{"AssetsInfo", damaged}}},
                             {"Bases", JsonData::Object{{"AssetsInfo", HashTool::CalSha1(backEnds)}}}};
        Files::WriteAtomically(Folder.Path() + "/orders.json",
                               JsonData(JsonData::Object{{"Orders", JsonData::Array{entry}}}).ToJson());
        Relaunch(Now()); // The journal is read at the start.
        SetSavedText("AssetsInfo", backEnds);

        const Task<> load = BeginLoad();
        // A box appears only when neither text can be read; with a good text on the back end, the
        // load ends without asking.
        if (!each.BackEndReadable)
        {
            ASSERT_TRUE(UntilBoxOrLoaded(load));
            EXPECT_THAT(BoxText(), HasSubstr("AssetsInfo"));
            Answer(true);
        }
        ASSERT_FALSE(UntilBoxOrLoaded(load)) << "one answer ends it";
        // The one error names the file that now holds the order's text.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(Folder.Path() + "/AssetsInfo.unreadable")));
        EXPECT_EQ(KeptOnDevice("AssetsInfo"), damaged);
        // The order has left the journal, so its damaged text cannot come up again at the next
        // start.
        EXPECT_THAT(OrderJournal::Get().Entries(), IsEmpty());
        // The back end's text brings back the gems it held; a new wallet has none.
        EXPECT_EQ(Player().GetRes(ResourceType::Gem), each.BackEndReadable ? gems : 0);
        if (!each.BackEndReadable)
            EXPECT_EQ(SavedByName("AssetsInfo.unreadable"), backEnds) << "the back end's own text is kept";
        Reload();
        EXPECT_FALSE(Box());
    }
}

TEST_F(UnreadableSaves, ACopyThatTheBackEndRefusesAsTooLargeIsKeptOnTheDevice)
{
    const std::string damaged = Damaged(1000);
    Relaunch(Now());
    SetSavedText("AssetsInfo", damaged);
    BackEnd.SetFaultHook([](const Server::RequestInfo& request) {
        // Just the copy is refused; the wallet itself can still be written.
        return request.Path.ends_with("/AssetsInfo.unreadable") ? Fault::TooLarge : Fault::None;
    });
    const Task<> load = BeginLoad();

    // Trying again at the second box asks from the start.
    for (const bool startAfresh : {false, true})
    {
        ASSERT_TRUE(UntilBoxOrLoaded(load));
        EXPECT_THAT(BoxText(), Not(HasSubstr("too large")));
        Answer(true);
        ASSERT_TRUE(UntilBoxOrLoaded(load));
        EXPECT_THAT(BoxText(), AllOf(HasSubstr("AssetsInfo"), HasSubstr("too large to keep on the server")));
        // Nothing is written to the device before the player has agreed at the second box.
        EXPECT_EQ(KeptOnDevice("AssetsInfo"), "");
        Answer(startAfresh);
    }
    RunUntil([&] { return load.IsDone(); });
    EXPECT_EQ(KeptOnDevice("AssetsInfo"), damaged);
    EXPECT_EQ(Player().GetRes(ResourceType::Exp), 2) << "a new wallet";
    BackEnd.SetFaultHook({});
    EXPECT_EQ(SavedByName("AssetsInfo.unreadable"), "");
    TakeErrors(); // The refusals of the copy.
}

TEST_F(UnreadableSaves, SavesTooLargeForOneAnswerAreLoadedOneByOne)
{
    Player().OnGetResource(ResourceType::Gem, 77, 0);
    Upload();
    OrderedMap<std::string, std::string> texts;
    for (const std::string name : {"PlayerInfo", "LevelInfo", "RoleInfo"})
        texts.Set(name, Player().FindGameData(name)->Serialize().ToJson());
    Relaunch(Now());
    // Each of the three texts of 6 MiB fits an answer alone, but together they make 18 MiB and the
    // full load is refused with 413.
    for (const auto& [name, text] : texts)
        SetSavedText(name, Padded(text, 6 * MiB));
    ASSERT_EQ(Await(GameNetManager::Instance()->LoadAllData()).StatusCode, 413);
    TakeErrors();

    Await(BeginLoad());
    EXPECT_FALSE(Box());
    // The wallet was not padded, so its gems show that the small stores arrive too when stores are
    // loaded one by one.
    EXPECT_EQ(Player().GetRes(ResourceType::Gem), 77);
    // The single error belongs to the full load; the loads by name add none.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("too large"))) << "the full load";
}

TEST_F(UnreadableSaves, AStoreTooLargeForAnAnswerOfItsOwnCanStartAfresh)
{
    Player().OnGetResource(ResourceType::Gem, 77, 0);
    Upload();
    Relaunch(Now());
    // Set by the first write to AssetsInfo. Until then a load of that store is refused as too
    // large, while the full load is refused throughout, so the game has to ask store by store.
    std::atomic<bool> cleared = false;
    BackEnd.SetFaultHook([&](const Server::RequestInfo& request) {
        cleared = cleared || (request.Method == "POST" && request.Path == "/v1/data/AssetsInfo");
        const bool tooLarge = request.Method == "GET" &&
                              (request.Path == "/v1/data/" || (!cleared && request.Path == "/v1/data/AssetsInfo"));
        return tooLarge ? Fault::TooLarge : Fault::None;
    });
    const Task<> load = BeginLoad();
    ASSERT_TRUE(UntilBoxOrLoaded(load));
    EXPECT_THAT(BoxText(), AllOf(HasSubstr("AssetsInfo"), HasSubstr("too large to load")));
    Answer(false);
    ASSERT_TRUE(UntilBoxOrLoaded(load)) << "trying again asks again";
    Answer(true);
    RunUntil([&] { return load.IsDone(); });
    EXPECT_EQ(Player().GetRes(ResourceType::Gem), 0) << "a new wallet";
    // The hook refers to a local variable of this test and must be gone before it.
    BackEnd.SetFaultHook({});
    TakeErrors(); // The refused loads.
}

}
}

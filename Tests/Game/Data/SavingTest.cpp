/*
 * Checks that changes reach the back end and come back, and what happens while requests fail. The
 * fixture hooks into the back end: it notes the name of each store that is uploaded and answers
 * chosen paths with a fault, which Break switches on and off. Tests make a change, let time run or
 * force an upload, then compare the noted names, the time scale and the state after a reload.
 */
#include "Engine/Core/Clock.h"
#include "Game/Data/Progress/LevelInfo.h"
#include "Game/Data/Progress/PlayerInfo.h"
#include "Game/Views/Common/MsgBoxView.h"
#include "Tests/Game/Support/PlayerTest.h"
#include "Tests/Support/Faults.h"

#include <mutex>

namespace Tests
{
namespace
{

using namespace testing;
using Server::Fault;

class Saving : public PlayerTest
{
protected:
    void SetUp() override
    {
        // What the start itself changes is uploaded before the hook is set, so it does not show up
        // among the noted uploads.
        Reload();
        Upload();
        // An upload is noted before the fault is chosen, so failed attempts count too. An empty
        // failing path is the end of any path, which is why Break without a path hits each
        // request.
        BackEnd.SetFaultHook([this](const Server::RequestInfo& request) {
            const std::scoped_lock lock(m_mutex);
            if (request.Method == "POST" && request.Path.starts_with("/v1/data/"))
                m_uploads.push_back(request.Path.substr(request.Path.rfind('/') + 1));
            return request.Path.ends_with(m_failingPath) ? m_fault : Fault::None;
        });
    }

    // The hook holds a pointer to this fixture and must be gone before it.
    void TearDown() override { BackEnd.SetFaultHook({}); }

    void Break(Fault fault, const std::string& pathEnd = "")
    {
        // The fault and its path change under one lock, so no request sees the new fault with the
        // old path.
        const std::scoped_lock lock(m_mutex);
        m_fault = fault;
        m_failingPath = pathEnd;
    }

    std::vector<std::string> TakeUploads()
    {
        const std::scoped_lock lock(m_mutex);
        // Taking also empties the list, so each check sees the uploads since the one before.
        return std::exchange(m_uploads, {});
    }

    static void GainGold(double gold) { Player().OnGetResource(ResourceType::Gold, gold, GainSource::None); }

    static OrderedMap<std::string, std::string> Texts()
    {
        OrderedMap<std::string, std::string> texts;
        for (const auto& store : Player().AllStores())
            texts.Set(store->GetDataName(), store->Serialize().ToJson());
        return texts;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_uploads;
    Fault m_fault = Fault::None;
    std::string m_failingPath;
};

TEST_F(Saving, EveryStoreComesBackEqual)
{
    for (const auto& store : Player().AllStores())
        store->Save();
    Reload(); // Some stores tidy their stamps at the first load.
    // The values are hard to carry through text: 1e300 fits no integer type, 3e9 + 1 does not fit
    // 32 bits, and the name holds quotes and a letter outside ASCII.
    GainGold(1e300);
    Player().OnGetResource(ResourceType::Gem, 3e9 + 1, GainSource::None);
    Player().PlayerInfo->SetPlayerName("Zoë \"the bold\"");
    for (const auto& store : Player().AllStores())
        store->Save();
    const auto before = Texts();

    Reload();

    for (const auto& [name, text] : Texts())
        EXPECT_EQ(text, before.At(name)) << name;
    EXPECT_EQ(Player().GetRes(ResourceType::Gold), 1e300);
    EXPECT_EQ(Player().GetRes(ResourceType::Gem), 3e9 + 1);
}

TEST_F(Saving, ABurstCostsOneUploadAndAnUnchangedTextNone)
{
    for (int i = 0; i < 10; ++i)
    {
        Player().LevelInfo->SetLevelId(i + 2);
        GainGold(1);
    }
    Upload();
    // Ten rounds change both stores, yet each is sent once, in the order of their first change.
    EXPECT_THAT(TakeUploads(), ElementsAre("LevelInfo", "AssetsInfo"));

    Player().LevelInfo->Save();
    Upload();
    EXPECT_THAT(TakeUploads(), IsEmpty());
}

TEST_F(Saving, TheGameStandsStillUntilAFailedUploadGetsThrough)
{
    double gold = 0;
    for (const Fault fault : EveryFault)
    {
        Break(fault);
        GainGold(5);
        Run(2.5);
        EXPECT_EQ(Clock::Get().TimeScale(), 0);
        // With a retry each second, 2.5 seconds hold attempts at about 0, 1 and 2.
        EXPECT_THAT(TakeUploads(), Contains("AssetsInfo").Times(Ge(3)));

        GainGold(2); // Made while the older text is still being sent.
        Break(Fault::None);
        Upload();
        EXPECT_EQ(Clock::Get().TimeScale(), 1);
        Reload();
        // Each round adds 5 and then 2, and nothing is reset between faults, so the total grows by
        // 7. The reload shows that the later 2 was sent as well, not just the text that had
        // failed.
        EXPECT_EQ(Player().GetRes(ResourceType::Gold), gold += 7);
        Upload();
        TakeErrors();
    }
}

TEST_F(Saving, AFailedUploadIsTriedAgainEverySecondOfRealTimeHoweverLongItFails)
{
    Break(Fault::ServerError);
    GainGold(5);
    Run(6.5);
    EXPECT_EQ(Clock::Get().TimeScale(), 0);
    // Attempts at 0 to 6 seconds make seven; six allows for slow requests. No other store may be
    // sent meanwhile.
    EXPECT_THAT(TakeUploads(), AllOf(Contains("AssetsInfo").Times(AllOf(Ge(6), Le(7))), Each("AssetsInfo")));
    Break(Fault::None);
    Upload();
    TakeErrors();
}

TEST_F(Saving, OnceStoppedAWaitingRetrySendsNothing)
{
    Break(Fault::ServerError);
    GainGold(5);
    // Half a second lets the first attempt fail and leaves its retry waiting.
    Run(0.5);
    TakeUploads();
    TakeErrors();

    Player().StopUploadData();
    Break(Fault::None);
    // Neither the waiting retry nor this new change may be sent after the stop, and time runs
    // again.
    Player().LevelInfo->SetLevelId(9);
    Run(2);
    EXPECT_THAT(TakeUploads(), IsEmpty());
    EXPECT_EQ(Clock::Get().TimeScale(), 1);
    EXPECT_FALSE(Await(Player().GMClearAllGameDataAsync()));
}

TEST_F(Saving, AFailedLoadIsTriedAgainAndUploadsNothing)
{
    GainGold(5);
    for (const Fault fault : {Fault::Refused, Fault::ServerError, Fault::Garbage})
    {
        Upload();
        Relaunch(Now());
        TakeUploads();
        Break(fault);
        const Task<> load = BeginLoad();
        Run(2.5);
        EXPECT_FALSE(load.IsDone());
        // An upload during a failed load could replace a good save with the blank state of a store
        // not yet loaded.
        EXPECT_THAT(TakeUploads(), IsEmpty());

        Break(Fault::None);
        Await(load);
        EXPECT_EQ(Player().GetRes(ResourceType::Gold), 5);
        TakeErrors();
    }
}

TEST_F(Saving, AnAttemptLeavesNothingOfTheOneBefore)
{
    Relaunch(Now());
    SetSavedText("AssetsInfo", R"({"Assets":{"1":5.0}})");
    SetSavedText("PlayerInfo", "");
    // The first attempt reads the wallet and an empty PlayerInfo, then fails on the broken
    // GuideInfo.
    SetSavedText("GuideInfo", "[");
    const Task<> load = BeginLoad();
    Run(1.5);

    SetSavedText("PlayerInfo", R"({"PlayerIcon":"","PlayerName":"Wren","ActiveGameTime":7})");
    SetSavedText("GuideInfo", "");
    Screens().GetOpenedView<MsgBoxView>()->CallUIEvent("OnViewCancelBtnClicked"); // Try again.
    Await(load);
    // The second attempt must use the new PlayerInfo text, not the new player of the first, and
    // the gold read twice is still 5.
    EXPECT_EQ(Player().GetRes(ResourceType::Gold), 5);
    EXPECT_EQ(SavedText("PlayerInfo"),
              R"({"PlayerIcon":"","PlayerName":"Wren","GideCode":"","PlayerLocal":"","ActiveGameTime":7})");
}

TEST_F(Saving, ATableReadInPartStopsTheLoad)
{
    // A number stands where the other rows have a text, so the row cannot be read.
    WriteTable("Guide", R"({"900": {"param1": 5}})");
    Relaunch(Now());
    const Task<> load = BeginLoad();
    Run(2.5);
    EXPECT_FALSE(load.IsDone());
    EXPECT_THAT(TakeUploads(), IsEmpty());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Guide")));
}

TEST_F(Saving, AnEmptySaveIsANewPlayers)
{
    for (const char* text : {"", "\"\"", "null", "{}"})
    {
        // Level 9 is set first, so the 1 below must come from the empty save.
        Player().LevelInfo->SetLevelId(9);
        LoadWith("LevelInfo", text);
        EXPECT_EQ(Player().LevelInfo->LevelId(), 1) << text;
    }
}

TEST_F(Saving, ClearingSaysWhetherEveryStoreWasErased)
{
    Player().LevelInfo->SetLevelId(9);
    Upload();
    // One store that cannot be erased makes the whole answer false.
    Break(Fault::ServerError, "/LevelInfo");
    EXPECT_FALSE(Await(Player().GMClearAllGameDataAsync()));
    TakeErrors();

    Break(Fault::None);
    Reload();
    GainGold(5);
    Step(3);
    EXPECT_TRUE(Await(Player().GMClearAllGameDataAsync()));
    Reload();
    EXPECT_EQ(Player().LevelInfo->LevelId(), 1);
    EXPECT_EQ(Player().GetRes(ResourceType::Gold), 0);
}

}
}

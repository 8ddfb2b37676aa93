/*
 * Checks player progress at the level of its stores: an older level text, the fly boxes, gift
 * codes, unlock gates and the tutorials that wait for them. The plain tests change a store, reload
 * where a restart matters, and compare what comes back. Gates puts its own rows into the unlock
 * table, and Tutorials builds on it, so a tutorial can be made to wait for gate 900. Order matters
 * in the fixtures: tables come before the saves that depend on them, and events are listened for
 * last.
 */
#include "Game/Data/Mine/MineInfo.h"
#include "Game/Data/Progress/FlyBoxInfo.h"
#include "Game/Data/Progress/GuideInfo.h"
#include "Game/Data/Progress/LevelInfo.h"
#include "Game/Data/Progress/PlayerInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/Unlocks.h"
#include "Tests/Game/Support/PlayerTest.h"

namespace Tests
{
namespace
{

using namespace testing;
using namespace GameDataEvents;
using Progress = PlayerTest;

TEST_F(Progress, AnOlderLevelTextGainsItsNewerMembersInPlace)
{
    // The text is cut where a newer member belongs, so the expected result can be put together
    // from the same two halves.
    const std::string first = R"({"RecordLevelId":11,"levelId":12,"levelBattleModel":2,"skillReleaseModel":1,)"
                              R"("lastOffLineTime":5,"lastOffLineVideoTime":6,)";
    const std::string second = R"("bossDungeonLevelId":2,"caveDungeonLevelId":3,"goldDungeonLevelId":4,)"
                               R"("bossDungeonVideoRemain":5,"snowDungeonVideoRemain":6,"caveDungeonVideoRemain":7,)"
                               R"("goldDungeonVideoRemain":8,"snowDamageRecord":"1.50B")";
    LoadWith("LevelInfo", first + second + "}");
    // LastSixRecoverTime goes between the halves, the other two new members after them. The stamps
    // are 06:00 and midnight of one local day, 4 January 2027, and the old members keep their
    // order and values.
    EXPECT_EQ(SavedText("LevelInfo"), first + R"("LastSixRecoverTime":)" +
                                          ToText(DateTime::Local(2027, 1, 4, 6).ToFileTime()) + "," + second +
                                          R"(,"SnowRewardRecordId":0,"LastAdRecoverTime":)" +
                                          ToText(DateTime::Local(2027, 1, 4).ToFileTime()) + "}");
}

TEST_F(Progress, FlyBoxesTakeTurnsAcrossARestart)
{
    std::vector<int> ids;
    // Four openings give 1, 2, 3 and 1 again. The fifth, after the reload, must give 2; a turn
    // that was not saved would begin at 1.
    for (int i = 0; i < 4; ++i)
        ids.push_back(Player().FlyBoxInfo->OpenFlyBox());
    Reload();
    ids.push_back(Player().FlyBoxInfo->OpenFlyBox());
    EXPECT_THAT(ids, ElementsAre(1, 2, 3, 1, 2));
}

TEST_F(Progress, TheCooldownBuffRestartsWithoutStackingAndEndsOnce)
{
    FlyBoxInfo& boxes = *Player().FlyBoxInfo;
    // 400 steps of 0.25 make 100. The second use comes at 100, the buff still works at 200 and is
    // over at 300.
    boxes.EffectProp("14,20");
    Step(400, 0.25);
    boxes.EffectProp("14,20");
    // An effect without its second number throws and must leave the running buff as it was, which
    // the check of SubCD shows.
    EXPECT_THROW(boxes.EffectProp("14"), Error);
    Step(400, 0.25);
    // One cut of 20 percent turns 10 into 8; two stacked cuts would give less.
    EXPECT_FLOAT_EQ(boxes.SubCD(10), 8);

    Step(400, 0.25);
    // Listening starts after the last step, so the single event counted comes from the two GetCd
    // calls: the end of the buff is reported once, not at each look.
    Listen({COMBAT_CHANGED});
    EXPECT_EQ(boxes.GetCd(), 0);
    EXPECT_EQ(boxes.GetCd(), 0);
    EXPECT_THAT(TakeEvents(), SizeIs(1));
}

TEST_F(Progress, AGiftCodeIsUsedOnlyWhenThatVeryCodeWasRedeemed)
{
    // Beside the shipped TINYKNIGHT, HONEYCAKE and DIGDEEP.
    ChangeTable("giftcode", R"({"7": {"key": "KNIGHT", "goods": ""}})");
    // Redeemed codes are stored run together without a separator, so a plain substring search
    // would find KNIGHT inside TINYKNIGHT. YKN and KNIGHTHONEYCAKE cover pieces that are no code,
    // and GONECODEKNIGHT shows that text unknown to the table does not hide a code behind it.
    const struct
    {
        const char* Used;
        const char* Code;
        bool Redeemed;
    } cases[] = {
        {"TINYKNIGHT", "KNIGHT", false},
        {"TINYKNIGHT", "TINYKNIGHT", true},
        {"TINYKNIGHT", "YKN", false},
        {"KNIGHTTINYKNIGHT", "KNIGHT", true},
        {"TINYKNIGHTHONEYCAKE", "HONEYCAKE", true},
        {"TINYKNIGHTHONEYCAKE", "KNIGHTHONEYCAKE", false},
        {"GONECODEKNIGHT", "KNIGHT", true},
        {"GONECODEKNIGHT", "DIGDEEP", false},
        {"", "KNIGHT", false},
    };
    for (const auto& [used, code, redeemed] : cases)
    {
        Player().PlayerInfo->SetGiftCode(used);
        EXPECT_EQ(Player().PlayerInfo->HasRedeemed(code), redeemed) << used << " " << code;
    }
}

/// Gate 900 opens at level 12, or at a depth of 300.
class Gates : public PlayerTest
{
protected:
    void SetUp() override
    {
        // The OR lists pair up by position: in 900, type 6 goes with 0 and type 2 with 300. Gates
        // 902 and 903 list two types but one value; 902 still opens through its main type, while
        // 903 throws.
        ChangeTable("levelUnlock", R"({
            "900": {"id": 900, "unlockType": 1, "unlockValue": 12, "unlockTypeOR": "6,2", "unlockValueOR": "0,300"},
            "901": {"id": 901, "unlockType": 1, "unlockValue": 12, "unlockTypeOR": "", "unlockValueOR": ""},
            "902": {"id": 902, "unlockType": -1, "unlockTypeOR": "2,2", "unlockValueOR": "300"},
            "903": {"id": 903, "unlockType": 0, "unlockTypeOR": "2,2", "unlockValueOR": "300"}})");
    }

    bool IsOpen(int id)
    {
        // Tip is filled by the call, and the callback counts in Calls. The count stays at 0 when
        // the main condition opens a gate and rises when an alternative does.
        return CommonUtils::GetLevelUnlockValue(id, Tip, false, Unowned{[this] { ++Calls; }});
    }

    std::string Tip;
    int Calls = 0;
};

TEST_F(Gates, OpenByTheMainConditionOrAnAlternativeAndNameTheLastThatFailed)
{
    // Level 11 is one short of 12. Gate 901 has no alternative, so its tip names the level; 900
    // goes on to its alternatives, and the tip names the depth, the last to fail.
    Player().LevelInfo->SetRecordLevelId(11);
    EXPECT_FALSE(IsOpen(901));
    EXPECT_EQ(Tip, "Clear Basic3-2 to unlock");
    EXPECT_FALSE(IsOpen(900));
    EXPECT_EQ(Tip, "Dig 300 m deep to unlock");
    EXPECT_TRUE(IsOpen(902));
    EXPECT_EQ(Tip, "");
    EXPECT_THROW(IsOpen(903), Error);

    Player().LevelInfo->SetRecordLevelId(12);
    EXPECT_TRUE(IsOpen(900));
    EXPECT_EQ(Calls, 0);

    // Level 0 closes the main condition, so the gate must open by depth. Exactly 300 is enough, as
    // exactly 12 was above.
    Player().LevelInfo->SetRecordLevelId(0);
    Player().MineInfo->Meter = 300;
    EXPECT_TRUE(IsOpen(900));
    EXPECT_EQ(Calls, 1);
}

/// Tutorial 90 waits for gate 900 and has its key step in the middle; tutorial 91 waits for a request.
class Tutorials : public Gates
{
protected:
    void SetUp() override
    {
        WriteTable("const", R"({"Guide_OPEN": {"strVal": "1"}})");
        WriteTable("Guide", R"({
            "901": {"id": 901, "guideGroup": 90, "startTriggers": 900, "keyStep": 0},
            "902": {"id": 902, "guideGroup": 90, "startTriggers": 0, "keyStep": 1,
                    "param1": "ShopView", "param2": "SummonGrid,2"},
            "903": {"id": 903, "guideGroup": 90, "startTriggers": 0, "keyStep": 0, "notContinueBattle": 0},
            "904": {"id": 904, "guideGroup": 91, "startTriggers": -2, "keyStep": 1, "notContinueBattle": 1}})");
        Gates::SetUp();
        // With the other tutorials finished and groups 90 and 91 emptied in the save, these two
        // alone are left to run. Listening begins after the load, so events of the setup are not
        // recorded.
        Guide().FinishAllGuides();
        JsonData saved = Guide().Serialize();
        for (const char* group : {"90", "91"})
            saved.Set(group, JsonData());
        LoadWith("GuideInfo", saved.ToJson());
        Listen({BATTLE_PAUSE, GUIDE_START, DO_GUIDE, BATTLE_CONTINUE, GUIDE_OVER});
    }

    static GuideInfo& Guide() { return *Player().GuideInfo; }
};

TEST_F(Tutorials, RunFromTheirGateToTheirLastStep)
{
    Player().MineInfo->Meter = 300;
    Guide().StratGuide();
    Guide().FinishGuide();
    Guide().StopGuide();
    EXPECT_THAT(TakeEvents(), ElementsAre(GUIDE_OVER)) << "an alternative starts none, and none is running";

    Player().MineInfo->Meter = 0;
    Player().LevelInfo->SetRecordLevelId(12);
    Guide().StratGuide();
    // The second call finds a tutorial running and must not begin it again: the events below hold
    // one GUIDE_START.
    Guide().StratGuide();
    Guide().FinishGuide();
    // Step 902 carries "SummonGrid,2" for ShopView. The 2 is handed out once; asking again gives
    // -1.
    EXPECT_EQ(Guide().GetViewGridParam("ShopView"), 2);
    EXPECT_EQ(Guide().GetViewGridParam("ShopView"), -1);
    Guide().FinishGuide();
    Guide().FinishGuide();
    EXPECT_THAT(TakeEvents(), ElementsAre(BATTLE_PAUSE, GUIDE_START, DO_GUIDE, DO_GUIDE, BATTLE_CONTINUE, GUIDE_OVER));

    // Its step has notContinueBattle set to 1, so BATTLE_CONTINUE is absent here, unlike at the
    // end of tutorial 90.
    Guide().StratGuide(ClientGuide::Institute);
    Guide().FinishGuide();
    EXPECT_THAT(TakeEvents(), ElementsAre(BATTLE_PAUSE, GUIDE_START, GUIDE_OVER));
}

TEST_F(Tutorials, BeginAgainAfterARestartUnlessTheKeyStepWasDone)
{
    Player().LevelInfo->SetRecordLevelId(12);
    // In the first round step 901 is finished but not key step 902, so after the reload the second
    // round begins at 901 again. Two finished steps include the key step, and then nothing starts.
    for (const int steps : {1, 2})
    {
        Guide().StratGuide();
        ASSERT_EQ(Guide().GetGuideId(), 901);
        for (int i = 0; i < steps; ++i)
            Guide().FinishGuide();
        Reload();
    }
    Guide().StratGuide();
    EXPECT_FALSE(Guide().IsGuiding());
}

}
}

/*
 * Runs tutorials made up for each test and plays them with pointer input, to see which touches
 * move the tutorial on and which reach the control under them. `LaunchWith` writes the tables and
 * starts the game, `Touch` then presses and releases at a point, and `StepId` tells where the
 * tutorial stands. The last test calls the path lookup directly, without a tutorial.
 */
#include "Engine/Input/Input.h"
#include "Game/BattleLogic/Stage/DorvoBattleBackground.h"
#include "Game/Data/Progress/GuideInfo.h"
#include "Game/Views/Main/GuideTarget.h"
#include "Tests/Game/Support/SessionTest.h"

namespace Tests
{
namespace
{

using testing::ElementsAre;
using testing::StartsWith;

struct GuideViewTest : SessionTest
{
    /// One tutorial that starts at once, in place of the shipped ones. A step is its type, view and path.
    void LaunchWith(std::initializer_list<std::tuple<int, const char*, const char*>> steps)
    {
        JsonData rows;
        int id = 0;
        for (const auto& [type, view, path] : steps)
        {
            JsonData row =
                JsonData::Parse(R"({"guideGroup": 999, "keyStep": 1, "openedView": "", "notContinueBattle": 0})");
            // `id` is raised only at the end of the loop body, so the first row alone gets the
            // nonzero trigger. The rows are keyed from "1", which is why `StepId` reads 2 once the
            // first step is done.
            row.Set("startTriggers", id == 0 ? 99999999 : 0);
            row.Set("guideType", type);
            row.Set("param1", view);
            row.Set("param2", path);
            rows.Set(ToText(++id), row);
        }
        WriteTable("Guide", rows.ToJson());
        WriteTable("const", R"({"Guide_OPEN": {"strVal": "1"}})");
        WriteTable("levelUnlock", R"({"15": {"unlockType": -1}})");
        // The tables must be written before this, as the game starts its tutorial from them.
        Launch();
    }

    void Touch(Vec2 point)
    {
        Input::Get().MovePointer(point);
        Input::Get().Press();
        // The press is held for one frame and the release gets two, so that the view can react
        // before the caller checks it.
        Step();
        Input::Get().Release();
        Step(2);
    }

    void Touch(std::string_view path) { Touch(At(path).ScreenRect().Center()); }
    static int StepId() { return Player().GuideInfo->GetGuideId(); }
    static bool IsOpen(std::string_view view) { return static_cast<bool>(Screens().GetOpenedViewByName(view)); }
};

TEST_F(GuideViewTest, ATouchFinishesItsOwnStepAndReachesItsOwnControl)
{
    LaunchWith({{3, "", ""},
                {2, "DorvoMainView", "RoleInfoBtn,-1"},
                {1, "MainBottomView", "TglGroup,2"},
                {2, "GearView", "GearVScrollRect,2,GearSlotBtn"},
                {3, "", ""}});
    EXPECT_TRUE(Battle().IsPauseing());
    // The first step names no view or control, so a touch at an arbitrary point finishes it.
    Touch({300, -600});
    EXPECT_EQ(StepId(), 2);
    EXPECT_NEAR(At("_TxtImg").LocalPosition().y, At("CircleBtn").LocalPosition().y - 178, 0.1);

    // A touch beside the step's control neither counts for the step nor opens the gear screen.
    Touch("GearTab");
    EXPECT_EQ(StepId(), 2);
    Touch("RoleInfoBtn");
    Settle();
    // The path of this step ends in -1: the touch completes the step, yet the button's own screen
    // stays closed.
    EXPECT_FALSE(IsOpen("SettingView"));

    // The next step waits for the screen that this touch opens.
    Touch("GearTab");
    EXPECT_FALSE(Shows("CircleBtn"));
    Settle();
    Run(1);
    // The touch lands on the pointer's circle and must pass through to the second gear slot, which
    // opens the details and leads to step 5.
    Touch("CircleBtn");
    Settle();
    EXPECT_TRUE(IsOpen("GearDetailsView"));
    EXPECT_EQ(StepId(), 5);
}

TEST_F(GuideViewTest, TheTextOverTheBattleLeavesTheFightersFeetInSight)
{
    LaunchWith({{2, "PropView", "PropVScrollRect,1,LevelUpBtn"}});
    Settle();
    ASSERT_TRUE(Shows("_TxtImg"));

    const DorvoBattleBackground& stage = *At("BattleStage").GetComponent<DorvoBattleBackground>();
    std::vector<Vec2> places = stage.GetEnmeyPos();
    places.insert(places.end(), stage.GetPartnerPos().begin(), stage.GetPartnerPos().end());
    places.push_back(stage.GetRolePos());
    // The places are local to the stage and are converted to screen coordinates first. The top
    // edge of the text has to stay below every one of them, and the x value tells which fighter
    // failed.
    for (const Vec2 place : places)
        EXPECT_LT(At("_TxtImg").ScreenRect().Max.y, (stage.Node().LocalToScreen() * place).y) << place.x;
}

TEST_F(GuideViewTest, APathThatLeadsNowhereIsLoggedAndPointsAtNothing)
{
    Launch();
    MainBottomView& tabBar = *Screens().GetOpenedView<MainBottomView>();
    EXPECT_FALSE(GuideTarget::Find(Main(), "NoSuchBtn").Control);
    // This object exists but is a text and no control, so it is reported just like a name that is
    // not there.
    EXPECT_FALSE(GuideTarget::Find(Main(), "_CombatTxt").Control);
    EXPECT_FALSE(GuideTarget::Find(tabBar, "TglGroup,7").Control);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("guide get target is null ? NoSuchBtn", "guide get target is null ? _CombatTxt",
                            StartsWith("guide get toggleItem is null ? TglGroup")));
}

}
}

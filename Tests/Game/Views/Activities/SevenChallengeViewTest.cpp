/*
 * Plays through the seven-day challenge screen with real clicks, layout and clock changes. Tests
 * bend the table rows or the time first and then open the screen, so that it is built from the
 * changed state. They cover what one click collects, how chests and their tips are laid out, which
 * days look locked, and how the countdown ends.
 */
#include "Game/Views/Activities/SevenChallengeView.h"

#include "Engine/Core/Clock.h"
#include "Engine/Render/Material.h"
#include "Engine/UI/Graphics/Graphic.h"
#include "Game/Data/Activities/ActivityInfo.h"
#include "Game/Data/Activities/SevenChallengeInfo.h"
#include "Game/Views/Activities/ActivityTime.h"
#include "Game/Views/Activities/ActivityView.h"
#include "Game/Views/Rewards/AssetTipsView.h"
#include "Tests/Game/Views/Items/GrowthScreenTest.h"

#include <algorithm>

namespace Tests
{
namespace
{

class SevenChallengeViewTest : public GrowthScreenTest
{
protected:
    SevenChallengeViewTest()
    {
        SetGate(ActivityInfo::SevenChallengeGate, true);
        Player().ActivityInfo->UpdateActivityInfo();
    }

    // Moves the clock so that this many seconds of the challenge remain: with 100 left, Leave(90)
    // goes 10 seconds forward.
    static void Leave(double seconds) { Clock::Get().SetNow(Now().AddSeconds(ChallengeSecondsLeft() - seconds)); }

    SevenChallengeInfo& Challenge = *Player().SevenChallengeInfo;
};

TEST_F(SevenChallengeViewTest, OneKeyTakesTodaysTasksAndThenTheChestThatTheyOpened)
{
    for (auto& [id, task] : Challenge.TaskList)
        Edit(task.QuestConfig).Max = 0;
    const auto taken = [this] { return std::ranges::count(Challenge.TaskList.Values(), true, &TaskData::IsGet); };
    auto& view = Open<SevenChallengeView>();

    Click(view, "OnekeyBtn");
    EXPECT_EQ(taken(), 5);
    // The first click takes tasks only; the chest they open waits for the next click.
    EXPECT_FALSE(Challenge.ChestRewardList.At(1).IsGet);

    // Emptied after the tasks have paid, so the balance below comes from the chest alone. The
    // third click must add nothing, or the sum would exceed one chest.
    SetRes(ResourceType::Gem, 0);
    Click(view, "OnekeyBtn");
    Click(view, "OnekeyBtn");
    EXPECT_EQ(Player().GetRes(ResourceType::Gem), Challenge.ChestRewardList.At(1).Config->Count);
    EXPECT_FALSE(Challenge.ChestRewardList.At(2).IsGet);
}

TEST_F(SevenChallengeViewTest, ChestsWithCloseMarksStandApartAndInsideTheBar)
{
    // Crowded at both ends, and one alone in the middle.
    const std::vector<int> marks = {1, 2, 17, 34, 35};
    int index = 0;
    for (auto& [id, chest] : Challenge.ChestRewardList)
        Edit(chest.Config).Num = marks.at(index++);
    auto& view = Open<SevenChallengeView>();
    Settle();

    const SceneObject& chests = view.Child("ChestGrid");
    const Rect row = chests.ScreenRect();
    for (int i = 0; i < chests.ChildCount(); ++i)
    {
        const Rect chest = chests.Child(i).ScreenRect();
        EXPECT_GE(chest.Min.x, row.Min.x - 0.5F) << i;
        EXPECT_LE(chest.Max.x, row.Max.x + 0.5F) << i;
        // Neighbours must not overlap even where their marks are 1 apart.
        if (i > 0)
            EXPECT_TRUE(chest.Intersection(chests.Child(i - 1).ScreenRect()).IsEmpty()) << i;
    }
    // Crowded chests may shift from their marks, but the one at 17 has room and must stay centred
    // on its value.
    EXPECT_NEAR(chests.Child(2).ScreenRect().Center().x, view.Child("ValueGrid").Child(2).ScreenRect().Center().x, 0.5);
}

TEST_F(SevenChallengeViewTest, AChestsTipLeavesTheTitleAndTheCloseButtonWhole)
{
    auto& view = Open<SevenChallengeView>();
    const SceneObject& title = *view.Child("Title").Parent();
    const SceneObject& close = view.Child("CloseBtn");
    const SceneObject& chests = view.Child("ChestGrid");
    // Both ends of the row and its middle, where a bubble has the least and the most room at its
    // sides.
    for (const int chest : {0, 2, 4})
    {
        // As a tap on a chest that is not yet earned opens it.
        const int asset = Challenge.ChestRewardList.Values().at(chest).Config->AssetType;
        Screens().OpenView<AssetTipsView>(AssetTipsViewData(asset, chests.Child(chest)));
        Settle();
        const Ref<AssetTipsView> tip = Screens().GetOpenedView<AssetTipsView>();
        ASSERT_TRUE(tip) << chest;
        const Rect bubble = tip->Child("Bubble").ScreenRect();
        EXPECT_TRUE(bubble.Intersection(title.ScreenRect()).IsEmpty()) << chest;
        EXPECT_TRUE(bubble.Intersection(close.ScreenRect()).IsEmpty()) << chest;
        // Screen coordinates have their origin in the middle, so the bottom edge is at minus half
        // the height.
        EXPECT_GE(bubble.Min.y, -ScreenSize.y / 2) << chest;
        Click(*tip, "CloseBtn");
        // Gives the tip time to close, so that the next pass finds its own tip and not this one.
        Run(0.5);
    }
}

TEST_F(SevenChallengeViewTest, OnTheThirdDayTheDaysToComeAreGreyAndOnlyTheFourthHasALock)
{
    // Two days on is the third day, and the extra minute keeps clear of the boundary.
    Clock::Get().SetNow(Now().AddDays(2).AddSeconds(60));
    auto& view = Open<SevenChallengeView>();
    const SceneObject& tabs = view.Child("TglGroup");
    for (int day = 1; day <= 7; ++day)
    {
        // A tab without a material counts as not grey, so days 1 to 3 pass with none.
        const auto material = tabs.Child(day - 1).Require("Off").GetComponent<Graphic>()->GetMaterial();
        EXPECT_EQ(material && material->Name() == "UIGrayMaterial", day > 3) << day;
        // Only the next day to open, the fourth, shows a lock; the first day's is not looked up.
        if (day > 1)
            EXPECT_EQ(view.Child(Format("Lock{0}GameObj", day)).IsActive(), day == 4) << day;
    }
}

TEST_F(SevenChallengeViewTest, TheTimeTicksOnlyWhileItShowsAndItsEndClosesTheScreen)
{
    auto& list = Open<ActivityView>();
    auto& view = Open<SevenChallengeView>();
    // The text shows hours and minutes and drops the 30 seconds.
    Leave(5 * 3600 + 7 * 60 + 30);
    Run(0.2);
    EXPECT_EQ(TextOf(view, "TimeTxt"), "05:07");

    Click(view, "CloseBtn");
    Leave(90);
    Run(0.2);
    // The closed screen keeps its old text, while the list, still open, moves on to 00:01 for 90
    // seconds.
    EXPECT_EQ(TextOf(view, "TimeTxt"), "05:07");
    EXPECT_EQ(TextOf(list, "ActivityVScrollRect/Content/TimeTxt"), "00:01");

    // The time is already over when the screen opens, so it must close by itself within the second
    // that follows.
    Leave(0);
    Open<SevenChallengeView>();
    Run(1);
    EXPECT_FALSE(Screens().GetOpenedView<SevenChallengeView>());
    EXPECT_TRUE(list.Child("EmptyGameObj").IsActive());
}

}
}

#include "Game/Views/Activities/SevenChallengeView.h"

#include "Engine/Core/Clock.h"
#include "Game/Data/Activities/ActivityInfo.h"
#include "Game/Data/Activities/SevenChallengeInfo.h"
#include "Game/Views/Activities/ActivityTime.h"
#include "Game/Views/Activities/ActivityView.h"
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
    EXPECT_FALSE(Challenge.ChestRewardList.At(1).IsGet);

    SetRes(ResourceType::Gem, 0);
    Click(view, "OnekeyBtn");
    Click(view, "OnekeyBtn");
    EXPECT_EQ(Player().GetRes(ResourceType::Gem), Challenge.ChestRewardList.At(1).Config->Count);
    EXPECT_FALSE(Challenge.ChestRewardList.At(2).IsGet);
}

TEST_F(SevenChallengeViewTest, TheTimeTicksOnlyWhileItShowsAndItsEndClosesTheScreen)
{
    auto& list = Open<ActivityView>();
    auto& view = Open<SevenChallengeView>();
    Leave(5 * 3600 + 7 * 60 + 30);
    Run(0.2);
    EXPECT_EQ(TextOf(view, "TimeTxt"), "05:07");

    Click(view, "CloseBtn");
    Leave(90);
    Run(0.2);
    EXPECT_EQ(TextOf(view, "TimeTxt"), "05:07");
    EXPECT_EQ(TextOf(list, "ActivityVScrollRect/Content/TimeTxt"), "00:01");

    Leave(0);
    Open<SevenChallengeView>();
    Run(1);
    EXPECT_FALSE(Screens().GetOpenedView<SevenChallengeView>());
    EXPECT_TRUE(list.Child("EmptyGameObj").IsActive());
}

}
}

/*
 * Opens real screens with rows in a finished state and compares screen rectangles, so a change of
 * layout that uncovers part of a button or reward fails here. Each test prepares the player's
 * data, opens the view, collects the rows whose mark is showing and checks every one of them.
 */
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/Offers/PassInfo.h"
#include "Game/Data/Quests/DailyTaskInfo.h"
#include "Game/Views/Menu/DailyTaskView.h"
#include "Game/Views/Passes/PermitView.h"
#include "Tests/Game/Support/SessionTest.h"

namespace Tests
{
namespace
{

/// A mark that stands for a row's state hides what lies under it, whole, on the screens as the game lays them out.
struct CoveringMarksTest : SessionTest
{
    template <class View>
    View& Open()
    {
        Screens().OpenView<View>();
        Settle();
        return *Screens().GetOpenedView<View>();
    }

    static bool Covers(const SceneObject& mark, const SceneObject& under)
    {
        // The overlap equals the lower rectangle only if that lies wholly inside the mark. Under a
        // mark from 0 to 100, a span of 10 to 90 overlaps in 10 to 90 and passes, while 10 to 110
        // overlaps in 10 to 100 and fails.
        const Rect hidden = under.ScreenRect();
        return mark.ScreenRect().Intersection(hidden) == hidden;
    }

    /// The rows of a list that show `mark`.
    static std::vector<const SceneObject*> RowsWith(const UIView& view, std::string_view list, std::string_view mark)
    {
        std::vector<const SceneObject*> rows;
        const SceneObject& content = view.Child(Format("{0}/Content", list));
        for (int index = 0; index < content.ChildCount(); ++index)
        {
            const SceneObject& row = content.Child(index);
            if (row.IsActiveInHierarchy() && row.Require(mark).IsActiveInHierarchy())
                rows.push_back(&row);
        }
        return rows;
    }
};

TEST_F(CoveringMarksTest, ATakenDailyTasksTickHidesItsGreyButton)
{
    Launch();
    for (const auto& [id, quest] : Tables().GetQuestConfig())
    {
        if (quest.Type == QuestType::DailyTask)
            Player().DailyTaskInfo->GetDailyTask(id);
    }
    const auto rows = RowsWith(Open<DailyTaskView>(), "DailyVScrollRect", "_FinishedGameObj");
    // Without this the loop below would pass on an empty list without checking anything.
    ASSERT_FALSE(rows.empty());
    for (const SceneObject* row : rows)
        EXPECT_TRUE(Covers(row->Require("_FinishedGameObj").Child(0), row->Require("GetBtn"))) << row->Name;
}

TEST_F(CoveringMarksTest, ThePaidTracksLockHidesTheRewardOfAFinishedTask)
{
    WriteTable("levelUnlock", R"({"46": {"unlockType": -1}})");
    Launch();
    std::string finished;
    // Builds the rows of a JSON object, with a comma before each but the first. Ids 5 and 6 would
    // give `"5": {"max": 0}, "6": {"max": 0}`. A goal of 0 makes each task finished without any
    // play.
    for (const QuestConfig* quest : PassInfo::GetWeekTaskList())
        finished += (finished.empty() ? "\"" : ", \"") + ToText(quest->Id) + R"(": {"max": 0})";
    WriteTable("quest", "{" + finished + "}");
    // The first launch was needed to read the list of week tasks. The second one starts the game
    // on the changed table, and the pass is started only after it.
    Launch();
    Player().PassInfo->StartPass();

    auto& view = Open<PermitView>();
    view.GuideClick("NotTaskBtn");
    Settle();
    const auto rows = RowsWith(view, "TaskVScrollRect", "ActivePanel");
    ASSERT_FALSE(rows.empty());
    for (const SceneObject* row : rows)
        EXPECT_TRUE(Covers(row->Require("ActivePanel"), row->Require("CanGetPanel/RewardImg"))) << row->Name;
}

}
}

/*
 * Opens the activity center on its first and last page and checks that the five page buttons lie
 * wholly inside the area around their grid.
 */
#include "Game/Views/Passes/ActivityCenterView.h"
#include "Tests/Game/Support/SessionTest.h"

namespace Tests
{
namespace
{

using ActivityCenterPagesTest = SessionTest;

TEST_F(ActivityCenterPagesTest, EveryPageButtonIsWhollyInSightOnTheFirstPageAndTheLast)
{
    Launch();
    for (const ActivityCenterPage page : {ActivityCenterPage::LevelFunds, ActivityCenterPage::LifeCard})
    {
        Screens().OpenView<ActivityCenterView>(ActivityCenterViewData(page));
        Settle();
        // The grid's parent stands for the visible area, since the grid itself may reach beyond
        // it.
        const Rect sight = At("ActivityCenterView/TitleGrid").Parent()->ScreenRect();
        for (const char* button : {"LevelFundsBtn", "MineFundsBtn", "PartnerFundsBtn", "MonthCardBtn", "LifeCardBtn"})
        {
            const Rect rect = At(Format("ActivityCenterView/{0}", button)).ScreenRect();
            // The intersection equals the button's own rectangle only if no edge of it is cut off.
            EXPECT_EQ(rect.Intersection(sight), rect) << static_cast<int>(page) << ' ' << button;
        }
        Screens().CloseView<ActivityCenterView>();
        Settle();
    }
}

}
}

/*
 * Checks rows, columns, grids and fitters built from markup by the rectangles they give their
 * children. After a change a test steps a frame, or asks for the preferred size, before it reads
 * the new places. The expected numbers follow from sizes, spacing and padding, measured from the
 * middle of the screen.
 */
#include "Engine/UI/Graphics/Text.h"
#include "Engine/UI/Layout/AspectRatioFitter.h"
#include "Engine/UI/Layout/GridLayoutGroup.h"
#include "Tests/Support/TouchTest.h"

namespace Tests
{
namespace
{

using namespace Engine;
using LayoutGroupTest = TouchTest;

TEST_F(LayoutGroupTest, ARowClosesUpAndFollowsItsChildrensSizes)
{
    SceneObject& row = Show(R"(<HorizontalLayoutGroup size="400 100" spacing="20">
      <Node size="100 40"/><Node size="60 40" pivot="top-left"/><Node size="10" LayoutElement.ignored="true"/>
    </HorizontalLayoutGroup>)");
    // The children take 100 + 20 + 60 = 180 of the 400, centred from -90 to 90. The second one's
    // pivot does not shift it, and the ignored child stays in the middle without taking any
    // spacing.
    EXPECT_EQ(row.Child(0).ScreenRect(), (Rect{{-90, -20}, {10, 20}}));
    EXPECT_EQ(row.Child(1).ScreenRect(), (Rect{{30, -20}, {90, 20}}));
    EXPECT_EQ(row.Child(2).ScreenPosition(), Vec2(0, 0));

    row.Child(0).SetActive(false);
    Step();
    EXPECT_EQ(row.Child(1).ScreenRect().Center(), Vec2(0, 0));
    row.Child(1).SetSize({200, 10});
    Step();
    EXPECT_EQ(row.Child(1).ScreenRect(), (Rect{{-100, -5}, {100, 5}}));

    // Nothing is rebuilt while nothing changes, so that a tween can move a child.
    row.Child(1).SetLocalPosition({7, 7});
    Step();
    EXPECT_EQ(row.Child(1).LocalPosition(), Vec2(7, 7));
}

TEST_F(LayoutGroupTest, FlexibleChildrenShareWhatIsLeft)
{
    SceneObject& column = Show(R"(<VerticalLayoutGroup size="100 420" padding="10" stretch="true">
      <Node height="100"/><Node LayoutElement.flexible="1"/><Node LayoutElement.flexible="2"/>
    </VerticalLayoutGroup>)");
    // Without the padding 400 is left, and 300 after the fixed child, shared 1 to 2 as 100 and
    // 200. Stretching makes the children 100 - 20 = 80 wide.
    EXPECT_EQ(column.Child(1).ScreenRect(), (Rect{{-40, 0}, {40, 100}}));
    EXPECT_EQ(column.Child(2).ScreenRect(), (Rect{{-40, -200}, {40, 0}}));
}

TEST_F(LayoutGroupTest, AGridFillsLinesAndAFitterFollowsIt)
{
    SceneObject& node =
        Show(R"(<GridLayoutGroup width="320" cell="100 50" spacing="10" ContentSizeFitter.fit="height" pivot="top">
      <Repeat i="1..5"><Node/></Repeat>
    </GridLayoutGroup>)");
    // Three cells and two gaps fill the 320 exactly, so five children need two lines: 50 + 10 + 50
    // = 110. The last one is second in its line, with its middle at 60 + 25 = 85 below the top.
    EXPECT_EQ(node.Size(), Vec2(320, 110));
    EXPECT_EQ(node.Child(4).ScreenPosition(), Vec2(0, -85));

    auto& grid = *node.GetComponent<GridLayoutGroup>();
    grid.SetConstraint(GridConstraint::FixedRowCount);
    grid.SetConstraintCount(4);
    EXPECT_EQ(PreferredSize(node), Vec2(320, 230));
    // With four rows the children fill a column first, so the fifth one starts the second. The two
    // columns are 210 wide and centred, which puts its middle at -105 + 110 + 50 = 55.
    EXPECT_EQ(node.Child(4).ScreenPosition(), Vec2(55, -25));

    // A count of zero acts as one row.
    grid.SetConstraintCount(0);
    EXPECT_EQ(PreferredSize(node).y, 50);
}

TEST_F(LayoutGroupTest, AspectModes)
{
    SceneObject& node = Show(R"(<Node size="300 100"><AspectRatioFitter size="40 30" ratio="2"/></Node>)").Child(0);
    // The order matters: HeightControlsWidth works from the height of 30 that None leaves, which
    // gives 60. The last two go by the parent's 300 by 100: the largest size at ratio 2 that fits
    // inside it, and the smallest that covers it.
    const std::pair<AspectMode, Vec2> cases[] = {{AspectMode::None, {40, 30}},
                                                 {AspectMode::HeightControlsWidth, {60, 30}},
                                                 {AspectMode::FitInParent, {200, 100}},
                                                 {AspectMode::EnvelopeParent, {300, 150}}};
    for (const auto& [mode, size] : cases)
    {
        node.GetComponent<AspectRatioFitter>()->SetMode(mode);
        Step();
        EXPECT_EQ(node.Size(), size);
    }
}

}
}

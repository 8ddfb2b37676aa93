/*
 * Fills scrolling lists and grids with numbered rows, drags and taps them, and checks which
 * entries are in sight and which calls reach the view. A test builds the layout first, which sets
 * the view and list that the other helpers use, then fills it, moves it, and reads the entries by
 * the position of their cells. Rows are bound with their index as text and a serial number 1000
 * higher, so a call shows which of the two it was given. The last two tests cover grids, whose
 * items are reused and enter one after another.
 */
#include "Engine/UI/Graphics/CanvasGroup.h"
#include "Engine/UI/Graphics/Text.h"
#include "Framework/Runtime/TimeManager.h"
#include "Framework/Runtime/UI/Lists/UIGrid.h"
#include "Framework/Runtime/UI/Lists/UIScrollRect.h"
#include "Tests/Framework/Runtime/UI/KitTest.h"

namespace Tests
{
namespace
{

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

Binding Row(int index)
{
    return Bind().Serial(1000 + index).Text("NameTxt", index);
}

struct ShelfView : UIView
{
    std::vector<std::string> Calls;
    // Runs inside the click handler, so a test can refill the list while a click is still being
    // handled.
    std::function<void()> AfterClick = [] {};

    void RegisterHandlers(HandlerTable& handlers) override
    {
        for (const std::string control : {"AVScrollRect", "AGrid"})
        {
            handlers.Add("OnView" + control + "BuyBtnClicked", &ShelfView::OnClick);
            // A tap reaches this handler after the Clicked one, with the entry's data instead of
            // its index. Row 11 gives "click 11" and then "go 1011".
            handlers.Add("OnView" + control + "BuyBtnGoClicked", &ShelfView::OnGo);
            handlers.Add("OnView" + control + "BuyBtnLongPressed", &ShelfView::OnLong);
        }
        handlers.Add("OnViewBeginDrag", &ShelfView::OnDrag);
    }

    void OnClick(int index)
    {
        Calls.push_back(Format("click {0}", index));
        AfterClick();
    }
    void OnGo(const UIGridClickedData& data) { Calls.push_back(Format("go {0}", data.SerialNumber)); }
    void OnLong(int index) { Calls.push_back(Format("long {0}", index)); }
    void OnDrag() { Calls.emplace_back("drag"); }
};

struct ListTest : KitTest
{
    Ref<ShelfView> View;
    Ref<UIScrollRect> List;

    /// A viewport of four and a half rows, which are 100 apart.
    void BuildList(const std::string& attributes = "", const std::string& element = "List")
    {
        const std::string name = element == "List" ? "AVScrollRect" : "AHScrollRect";
        View = Build<ShelfView>(Format(R"(<Node size="450"><{0} name="{1}" cell="90" padding="0" {2}>
            <Button name="BuyBtn" size="90" textName="NameTxt"/></{0}></Node>)",
                                       element, name, attributes));
        List = View->Child<UIScrollRect>(name);
    }

    // Needs a list from BuildList, whose name it binds to. The steps give the cells time to appear
    // before a test looks at them.
    void Fill(int count, int start = 0)
    {
        View->RefreshView(Bind().List(List->Node().Name, count, Row).StartAt(start).Animated(false));
        Step(3);
    }

    /// The entries whose middles are in the viewport.
    std::vector<int> InSight() const
    {
        std::vector<int> entries;
        for (const SceneObject* cell : List->content().Children())
        {
            // A row cut by the edge counts while its middle is inside. At the start, row 4 reaches
            // from 400 to 490 in a viewport of 450; its middle at 445 is in, so five rows are in
            // sight. They come in the order of the children, and tests take the first for the
            // topmost.
            if (List->Node().ScreenRect().Contains(cell->ScreenRect().Center()))
                entries.push_back(cell->GetComponent<UIItem>()->Index());
        }
        return entries;
    }

    // Resting before the release takes the speed out of the finger, so the list stays where it was
    // dragged. With no rest frames the drag becomes a fling.
    void Drag(Vec2 distance, int restFrames = 30)
    {
        PressAt({0, 0});
        for (int i = 1; i <= 10; ++i)
            MoveTo(distance * (static_cast<float>(i) / 10));
        Step(restFrames);
        Release();
    }

    static std::vector<float> Alphas(const SceneObject& parent)
    {
        std::vector<float> alphas;
        // The product is 1 for a cell both opaque and at full size, so one number shows an
        // entrance stuck in its fade or in its growth.
        for (const auto& group : parent.GetComponentsInChildren<CanvasGroup>())
            alphas.push_back(group->Alpha * group->Node().Scale().x);
        return alphas;
    }
};

TEST_F(ListTest, AHundredThousandEntriesTakeAScreenfulOfCells)
{
    BuildList();
    Fill(100000);
    // Twenty drags of 600 move the list 12000 by hand, which is 120 rows. Getting past row 200
    // takes the momentum after each release.
    for (int fling = 0; fling < 20; ++fling)
    {
        Drag({0, 600}, 0);
        Run(0.5);
    }
    EXPECT_GT(InSight().at(0), 200);

    // The position runs backwards: 1 is the start of the list and 0 its end.
    List->SetNormalizedPosition(0.5F);
    Step();
    EXPECT_NEAR(InSight().at(0), 50000, 5);
    List->SetNormalizedPosition(0);
    Run(1);
    EXPECT_EQ(InSight().back(), 99999);
    List->SetNormalizedPosition(1);
    Run(1);
    EXPECT_THAT(InSight(), ElementsAre(0, 1, 2, 3, 4));
    // Inactive cells count as well, so cells that are hidden and left behind would break the
    // limit.
    EXPECT_LE(List->Node().GetComponentsInChildren<UIItem>(Inactive::Include).size(), 12U);
}

TEST_F(ListTest, ADragThatStartsOnAButtonScrollsAndSpringsBackWithoutAClick)
{
    BuildList();
    Fill(8);
    Drag({0, 230});
    Run(1);
    // With 230 scrolled the viewport covers 230 to 680. The middles of rows 2 to 6, at 245 to 645,
    // lie inside; that of row 7, at 745, does not.
    EXPECT_THAT(InSight(), ElementsAre(2, 3, 4, 5, 6));
    // Eight rows are 790 high, so the list can scroll by 340. This drag pulls it far beyond that,
    // and it must spring back until its lower edge meets the viewport's at -225.
    Drag({0, 600});
    Run(2);
    EXPECT_NEAR(List->content().ScreenRect().Min.y, -225, 0.5);
    EXPECT_THAT(View->Calls, ElementsAre("drag", "drag"));
}

TEST_F(ListTest, ARefillStartsOnALineAndFillsTheViewportNearTheEnd)
{
    BuildList("columns='3'");
    // Entry 7 sits in the line of 6, 7 and 8, so that line comes first and five lines end at 20.
    // Thirty entries make ten lines, of which the last five start at 15. Thirty-one make eleven,
    // so the last five start at 18. Two entries fit at once, and the start no longer matters.
    for (const auto& [count, start, first, last] :
         {std::array{60, 7, 6, 20}, {30, 29, 15, 29}, {31, 29, 18, 30}, {2, 1, 0, 1}})
    {
        Fill(count, start);
        Run(1);
        EXPECT_EQ(InSight().front(), first) << count;
        EXPECT_EQ(InSight().back(), last) << count;
    }
}

TEST_F(ListTest, FillingInPlaceKeepsThePlaceUnlessItIsGone)
{
    BuildList();
    Fill(50, 20);
    View->RefreshView(Bind().List("AVScrollRect", 40, Row).InPlace());
    Run(1);
    EXPECT_EQ(InSight().at(0), 20);
    // Row 20 no longer exists among three entries, so the list goes back to its start.
    View->RefreshView(Bind().List("AVScrollRect", 3, Row).InPlace());
    Run(1);
    EXPECT_THAT(InSight(), ElementsAre(0, 1, 2));
}

TEST_F(ListTest, AnEndlessRowRepeatsBothWaysAndAnEmptyOneShowsNothing)
{
    BuildList("", "SideList");
    auto record = UIBindableScrollRectData().SetInfinite(true).SetPlayAnimation(false);
    View->RefreshComponent("AHScrollRect", record);
    Step(3);
    // Repeating an empty list leaves nothing to count round, and no cell may show.
    EXPECT_THAT(InSight(), IsEmpty());

    View->RefreshComponent("AHScrollRect", record.AddData(Row(0)).AddData(Row(1)).AddData(Row(2)));
    Step(3);
    // Dragging right by two cells brings in the entries before 0. Counted round three entries,
    // places -2 to 2 show 1, 2, 0, 1, 2.
    Drag({200, 0});
    EXPECT_THAT(InSight(), ElementsAre(1, 2, 0, 1, 2));
}

TEST_F(ListTest, ScrollingToACellAlignsItOrStopsAtTheEnd)
{
    BuildList();
    Fill(40);
    // Row 39 cannot reach the top, as nothing follows it. The list stops at its end, where row 35
    // is the first in sight.
    for (const auto& [target, first] : {std::pair(20, 20), {3, 3}, {39, 35}})
    {
        List->SrollToCell(target, 1000);
        Run(5);
        EXPECT_EQ(InSight().at(0), first);
    }
    EXPECT_NEAR(List->CellOf(39)->ScreenRect().Min.y, -225, 0.5);
}

TEST_F(ListTest, ASnappingListComesToRestOnARow)
{
    BuildList("adsorb='true' spacing='0'");
    Fill(40);
    std::vector<int> arrivals;
    List->m_adsorbCallBack = Unowned{[&](int row) { arrivals.push_back(row); }};
    // Without spacing the rows are 90 apart. 110 is nearer to 90 than to 180, so the list settles
    // with row 1 at the top and reports that arrival once.
    Drag({0, 110});
    Run(2);
    EXPECT_NEAR(List->CellOf(1)->ScreenRect().Max.y, 225, 1);
    EXPECT_THAT(arrivals, ElementsAre(1));
}

TEST_F(ListTest, ButtonsTellTheViewTheirEntryUnlessItHasGone)
{
    BuildList();
    Fill(30, 10);
    Hold(*List->CellOf(11), 0.1);
    Hold(*List->CellOf(12), 2);
    // The click handler shrinks the list to two entries, so entry 13 is gone before its second
    // call. That is why no "go 1013" follows "click 13".
    View->AfterClick = [this] { View->RefreshView(Bind().List("AVScrollRect", 2, Row)); };
    Hold(*List->CellOf(13), 0.1);
    EXPECT_THAT(View->Calls, ElementsAre("click 11", "go 1011", "long 12", "click 13"));
}

TEST_F(ListTest, GridsReuseTheirItemsAndEveryEntranceEndsVisible)
{
    // The repeat makes two panels that each hold a grid named AGrid, so a grid has to be found
    // through its panel.
    auto& view = Build<ShelfView>(R"(<Repeat i="1 2"><Node name="Side{i}Panel" pos="0 {i}00">
        <Grid name="AGrid" cell="90" tweenFade="true"><Button name="BuyBtn" size="90" textName="NameTxt"/></Grid></Node></Repeat>)");
    const auto fill = [&](int count, bool animated) {
        const Binding grid = Bind().Grid("AGrid", count, Row).Animated(animated);
        view.RefreshView(Bind().Panel("Side1Panel", grid).Panel("Side2Panel", grid));
    };
    Clock::Get().SetTimeScale(0);
    // The second fill comes while the first entrance is still running, and the third has none.
    // Items caught halfway must still end opaque and full size.
    fill(5, true);
    Step(3);
    fill(2, true);
    fill(4, false);
    Run(1);

    auto& grid = view.Child<UIGrid>("Side1Panel/AGrid");
    EXPECT_THAT(Alphas(view.Node()), Each(1));
    // Five items were made for the largest fill and all are kept. The fifth has no entry now, so
    // asking for index 4 gives nothing.
    EXPECT_EQ(grid.Node().ChildCount(), 5);
    EXPECT_FALSE(grid.GetChildByIndex(4));
    Hold(grid.GetChildByIndex(2)->Node(), 0.1);
    EXPECT_THAT(view.Calls, ElementsAre("click 2", "go 1002"));
}

TEST_F(ListTest, AGridInAScrollViewBuildsEveryEntryAtItsRefreshAndEachEntersOnItsTurn)
{
    auto& view = Build<ShelfView>(R"(<Node size="450"><Scroll spacing="0">
        <Grid name="AGrid" cell="90" columns="1" spacing="0 10" tweenFade="true"><Button name="BuyBtn" size="90" textName="NameTxt"/></Grid>
        </Scroll></Node>)");
    auto& grid = view.Child<UIGrid>("AGrid");
    // Checks the text as well as the index, so an item that is built but not bound does not pass.
    const auto shows = [&](int index) {
        const Ref<UIGridItem> item = grid.GetChildByIndex(index);
        return item && item->Index() == index &&
               item->Node().Require("NameTxt").GetComponent<Text>()->GetText() == ToText(index);
    };
    Clock::Get().SetTimeScale(0); // The entrance keeps to real time.
    view.RefreshView(Bind().Grid("AGrid", 20, Row).Animated(true));

    // Four and a half rows show, and the rows below them are there, bound, from the refresh on.
    // Whoever walks the grid's children finds them built as well as whoever asks the grid.
    EXPECT_EQ(grid.Node().GetComponentsInChildren<UIGridItem>().size(), 20);
    for (int index = 0; index < 20; ++index)
        EXPECT_TRUE(shows(index)) << index;
    EXPECT_EQ(std::ranges::count_if(grid.Node().Children(), &SceneObject::IsActive), 20);
    EXPECT_FALSE(grid.GetChildByIndex(20));

    // The last row waits 0.95 s from the frame after the refresh, hidden and small.
    const SceneObject& last = grid.GetChildByIndex(19)->Node();
    Step(2);
    // The two steps and 0.9 s come to about 0.93 s, just short of the last row's turn.
    Run(0.9);
    EXPECT_EQ(last.GetComponent<CanvasGroup>()->Alpha, 0);
    EXPECT_FLOAT_EQ(last.Scale().x, 0.2F);
    Run(1);
    EXPECT_THAT(Alphas(grid.Node()), Each(1));

    Clock::Get().SetTimeScale(1);
    // Row 9 has its middle at 945, outside the first 450. Scrolled by 600, the viewport covers 600
    // to 1050 and the row can be tapped.
    Drag({0, 600});
    Hold(grid.GetChildByIndex(9)->Node(), 0.1);
    EXPECT_THAT(view.Calls, ElementsAre("click 9", "go 1009"));
}

}
}

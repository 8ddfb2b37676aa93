/*
 * Drives sliders, scroll views, scrollbars and the text editor through touches, the wheel and
 * keys, and checks the resulting values and positions. The controls are built from markup, and
 * Scroller serves all the scrolling tests. Positions are measured from the middle of the screen,
 * with y pointing up, so dragging up scrolls the content forward.
 */
#include "Engine/UI/Controls/InputField.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "Engine/UI/Controls/Slider.h"
#include "Tests/Support/TouchTest.h"

#include <cmath>

namespace Tests
{
namespace
{

using namespace Engine;
using ControlsTest = TouchTest;

// The content is 1000 high in a view of 400, so it scrolls by up to 600. The inner view moves
// sideways only, and the bar covers x from 80 to 100.
constexpr const char* Scroller = R"(<ScrollView with="Graphic" size="200 400" content="Content" scrollbar="Bar">
  <Node name="Content" anchor="fill-top" height="1000">
    <ScrollView with="Graphic" anchor="fill-top" height="100" vertical="false" content="Cards">
      <Node name="Cards" anchor="fill-left" width="900"/>
    </ScrollView>
  </Node>
  <Scrollbar name="Bar" with="Graphic" anchor="fill-right" width="20" handle="Handle"><Node name="Handle" anchor="fill"/></Scrollbar>
</ScrollView>)";

TEST_F(ControlsTest, ASliderClampsAndReportsOnlyChanges)
{
    auto& slider = *Show(R"(<Slider with="Graphic" size="200 40" max="10"/>)").GetComponent<Slider>();
    std::vector<float> reported;
    slider.ValueChanged = Unowned{[&](float value) { reported.push_back(value); }};
    for (const float value : {12.0F, 11.0F, NAN})
        slider.SetValue(value);
    PressAt({50, 0});
    MoveTo({-50, 300});
    // 12 is clamped to 10; 11 is clamped to the same value and not reported; NAN becomes 0. The
    // slider spans -100 to 100, so a press at 50 gives 150 / 200 * 10 = 7.5. The drag to -50 gives
    // 2.5, although it is far above the slider.
    EXPECT_THAT(reported, testing::ElementsAre(10, 0, 7.5F, 2.5F));
}

TEST_F(ControlsTest, AScrollViewCoastsAndSpringsBack)
{
    auto& view = *Show(Scroller).GetComponent<ScrollView>();
    const auto scrolled = [&] { return view.Content().AnchoredPosition().y; };
    PressAt({0, -100});
    for (float y = -80; y <= 0; y += 20)
        MoveTo({0, y});
    // Five moves of 20 make 100, but the first one only starts the drag.
    EXPECT_EQ(scrolled(), 80);
    Release();
    Run(5);
    EXPECT_GT(scrolled(), 200);
    EXPECT_LT(scrolled(), 600.1);

    view.SetNormalizedPosition(1);
    PressAt({0, 0});
    MoveTo({0, -20});
    MoveTo({0, -220});
    // The view is at its top and is pulled 200 beyond it, after the move that starts the drag. The
    // content must follow by less than the finger moves.
    EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-40), testing::Gt(-120)));
    Release();
    Run(2);
    EXPECT_NEAR(scrolled(), 0, 0.1);
}

TEST_F(ControlsTest, WheelAndScrollbarStopAtTheEnds)
{
    SceneObject& root = Show(Scroller);
    MoveTo({0, -100});
    Input::Get().Scroll({0, -50});
    Step();
    EXPECT_FLOAT_EQ(root.Require("Content").AnchoredPosition().y, 600);
    // The handle is 400 / 1000 of the bar's 400, which is 160 high, so at the bottom it reaches
    // from -200 to -40.
    EXPECT_NEAR(root.Require("Handle").ScreenRect().Max.y, -40, 0.01);

    PressAt({90, -120});
    MoveTo({90, 0});
    // The handle can travel 400 - 160 = 240. Moving it by 120 is half of that, and so half of 600.
    EXPECT_NEAR(root.Require("Content").AnchoredPosition().y, 300, 0.01);
    MoveTo({90, 600});
    EXPECT_NEAR(root.Require("Content").AnchoredPosition().y, 0, 0.01);
}

TEST_F(ControlsTest, NestedScrollViewsEachTakeTheirOwnDirection)
{
    for (const Vec2 step : {Vec2(-30, 0), Vec2(0, 30)})
    {
        SceneObject& root = Show(Scroller);
        PressAt({0, 120});
        MoveTo(Vec2(0, 120) + step);
        MoveTo(Vec2(0, 120) + step * 2.0F);
        // The first move starts the drag and the second one counts. A sum of exactly one step
        // means that the two views did not both follow it.
        EXPECT_EQ(root.Require("Cards").AnchoredPosition() + root.Require("Content").AnchoredPosition(), step);
    }
}

TEST(TextEditorTest, EditsByCharacterAndDropsWhatCannotBeShown)
{
    TextEditor editor;
    editor.CharacterLimit = 5;
    editor.Insert("añ\n\tb€cd");
    // The limit counts characters, not bytes: ñ and € take several bytes but count once. The line
    // break and the tab are dropped, and "d" is one too many.
    EXPECT_EQ(editor.Value(), "añb€c");
    // Delete at the end does nothing; Left and Backspace remove the €. After Home, Backspace and
    // Left do nothing; Right and Delete remove the ñ. The caret is left behind the "a".
    for (const EditKey key : {EditKey::Delete, EditKey::Left, EditKey::Backspace, EditKey::Home, EditKey::Backspace,
                              EditKey::Left, EditKey::Right, EditKey::Delete})
        editor.Press(key);
    editor.Insert("!");
    EXPECT_EQ(editor.Value(), "a!bc");
    editor.Press(EditKey::SelectAll);
    editor.Insert("z");
    EXPECT_EQ(editor.Value(), "z");
}

}
}

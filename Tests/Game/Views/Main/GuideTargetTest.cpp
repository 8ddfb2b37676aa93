/*
 * Builds a small grid of its own and checks that a guide path counts only the items in use, then
 * that a number past them gives no control and one logged error.
 */
#include "Game/Views/Main/GuideTarget.h"
#include "Engine/UI/Graphics/Text.h"
#include "Tests/Framework/Runtime/UI/KitTest.h"

namespace Tests
{
namespace
{

using namespace Game;
using GuideTargetTest = KitTest;

TEST_F(GuideTargetTest, AGridsStepPointsIntoTheItemInUseAtItsPosition)
{
    auto& view = Build(R"(<Grid name="AGrid" cell="90"><Button name="BuyBtn" size="90" textName="NameTxt"/></Grid>)");
    const auto fill = [&](int count) {
        view.RefreshView(Bind().Grid("AGrid", count, [](int index) { return Bind().Text("NameTxt", index + 1); }));
        Step();
    };
    // The first two items wait, hidden, at the head of the grid's children.
    fill(5);
    fill(3);

    // With two hidden children in front, item 1 is the third child and item 3 the fifth. Taking
    // the number as a child index would return a hidden button.
    for (const int number : {1, 3})
    {
        const Ref<SceneObject> button = GuideTarget::Find(view, Format("AGrid,{0},BuyBtn", number)).Control;
        ASSERT_TRUE(button) << number;
        EXPECT_TRUE(button->IsActiveInHierarchy()) << number;
        EXPECT_EQ(button->Require("NameTxt").GetComponent<Text>()->GetText(), ToText(number));
    }
    EXPECT_FALSE(GuideTarget::Find(view, "AGrid,4,BuyBtn").Control);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("guide get childItem is null ? AGrid4"));
}

}
}

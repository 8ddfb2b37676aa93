/*
 * Tests how presses, clicks and drags find their handlers. The layouts put the test components Key
 * and Sheet on screen, the fixture moves a single pointer, and each handler adds a word to a
 * shared string, which the tests compare with the expected order.
 */
#include "Engine/UI/Controls/Button.h"
#include "Tests/Support/TouchTest.h"

namespace Tests
{
namespace
{

using namespace Engine;

std::string heard;

struct Key : Component, IPressHandler, IClickHandler
{
    void OnPointerDown(const PointerEvent& /*event*/) override { heard += "down "; }
    void OnPointerUp(const PointerEvent& /*event*/) override { heard += "up "; }
    void OnPointerClick(const PointerEvent& /*event*/) override { heard += "click "; }
};

struct Sheet : Component, IDragHandler
{
    void OnInitialPress(const PointerEvent& /*event*/) override { heard += "press "; }
    void OnBeginDrag(const PointerEvent& /*event*/) override { heard += "begin "; }
    void OnDrag(const PointerEvent& /*event*/) override { heard += "drag "; }
    void OnEndDrag(const PointerEvent& /*event*/) override { heard += "end "; }
};

DORVO_COMPONENT(Key);
DORVO_COMPONENT(Sheet);

class PointerTest : public TouchTest
{
protected:
    // The string is global because the layout creates the components, so each test has to start by
    // emptying it.
    PointerTest() { heard.clear(); }
};

TEST_F(PointerTest, AClickNeedsTheReleaseOverTheSameObject)
{
    Show(R"(<Key><Graphic size="100"/></Key>)");
    PressAt({0, 0});
    // The graphic reaches 50 from the centre, so this is still inside, while 200 below is outside.
    // The touch hits the child graphic, and its parent handles it.
    MoveTo({40, 40});
    Release();
    EXPECT_EQ(std::exchange(heard, {}), "down up click ");

    PressAt({0, 0});
    MoveTo({200, 0});
    Release();
    EXPECT_EQ(heard, "down up ");
}

TEST_F(PointerTest, ADragThatStartsOnAButtonGoesToTheList)
{
    Show(R"(<Sheet><Key with="Graphic" size="300"/></Sheet>)");
    PressAt({0, 0});
    // One short of the threshold still counts as a click.
    MoveTo({0, Pointer::DragThreshold - 1});
    Release();
    EXPECT_EQ(std::exchange(heard, {}), "down press up click ");

    PressAt({0, 0});
    // The pointer is still over the key, which reaches 150, yet the key gets its "up" when the
    // drag begins, and no click follows.
    MoveTo({0, 50});
    Release();
    EXPECT_EQ(heard, "down press begin up drag end ");
}

TEST_F(PointerTest, HidingEndsAPressAndDestroyingIsSafe)
{
    SceneObject& key = Show(R"(<Key with="Graphic" size="100"/>)");
    PressAt({0, 0});
    key.SetActive(false);
    Step();
    EXPECT_EQ(heard, "down up ");
    key.SetActive(true);
    // The press ended with the hiding, so this release adds nothing.
    Release();

    PressAt({0, 0});
    Destroy(&key);
    // The pressed object is gone, so no "up" can be heard.
    Release();
    EXPECT_EQ(heard, "down up down ");
}

TEST_F(PointerTest, AButtonClicksOnlyWhileInteractableAndKeepsTheClickFromItsParent)
{
    auto& button = *Show(R"(<Key><Button with="Graphic" size="100"/></Key>)").GetComponentInChildren<Button>();
    button.Clicked = [] { heard += "clicked "; };
    for (const bool interactable : {true, false})
    {
        button.SetInteractable(interactable);
        PressAt({0, 0});
        Release();
    }
    // The parent Key hears nothing in either pass: even a disabled button keeps the touch to
    // itself.
    EXPECT_EQ(heard, "clicked ");
}

}
}

/*
 * Follows one input field from the click that gives it the keyboard, through typing, cutting and
 * pasting, to the press elsewhere that ends the edit. Input is global, so the test sends text to
 * it and not to the field. The field shows its text through a label, whose position tells how far
 * a long text is scrolled.
 */
#include "Engine/UI/Controls/InputField.h"

#include "Engine/Scene/Fields.h"
#include "Tests/Support/TouchTest.h"

namespace Tests
{
namespace
{

using namespace Engine;
using InputFieldTest = TouchTest;

TEST_F(InputFieldTest, TakesTheKeyboardFromAClickUntilAPressElsewhere)
{
    // Built by hand, because it needs the fonts of the real assets.
    SceneObject& node = Scene::Get().Create("Field");
    node.SetSize({100, 40});
    node.AddComponent<Graphic>();
    // Switched off while it is put together, so the field is not enabled before its label is set.
    node.SetActive(false);
    SceneObject& label = node.CreateChild("Label");
    label.SetAnchors({0, 0}, {1, 1});
    label.AddComponent<Text>();
    auto& field = node.AddComponent<InputField>();
    Fields(field).Set("label", "Label");
    node.SetActive(true);
    std::vector<std::string> ended;
    field.EditEnded = Unowned{[&](const std::string& text) { ended.push_back(text); }};

    Input& input = Input::Get();
    // No field has the keyboard yet, so this must not turn up in the text below.
    input.Type("unheard");
    PressAt({0, 0});
    Release();
    input.Type("a long gift code");
    // The cut empties the field, and the two pastes put the text in twice.
    for (const EditKey key : {EditKey::SelectAll, EditKey::Cut, EditKey::Paste, EditKey::Paste})
        input.PressKey(key);
    Step();
    EXPECT_EQ(field.GetText(), "a long gift codea long gift code");
    EXPECT_LT(label.AnchoredPosition().x, -200) << "the end of the text is in sight";

    // Outside the field, which is 40 high. The edit ends with one report, and the label returns to
    // the beginning of the text.
    PressAt({0, 300});
    EXPECT_FALSE(input.WantsText());
    EXPECT_EQ(label.AnchoredPosition().x, 0);
    EXPECT_THAT(ended, testing::ElementsAre(field.GetText()));
}

}
}

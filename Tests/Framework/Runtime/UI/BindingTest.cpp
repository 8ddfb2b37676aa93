/*
 * Builds small views from markup and refreshes them with chains of records made by Bind. A record
 * finds its node by name, and the name also tells what kind of control it is. Some changes are
 * finished over time, such as fades, fills and loaded templates, so those tests run some frames
 * before they look. A later record has to win over what an earlier one left going.
 */
#include "Framework/Runtime/GameQueries.h"
#include "Framework/Runtime/UI/Components/UIImage.h"
#include "Framework/Runtime/UI/Components/UISlider.h"
#include "Framework/Runtime/UI/Components/UIText.h"
#include "Framework/Runtime/UI/LocalizedUIItem.h"
#include "Tests/Framework/Runtime/UI/KitTest.h"

namespace Tests
{
namespace
{

using BindingTest = KitTest;

TEST_F(BindingTest, RecordsReachTheirOwnLevelAndChangeOnlyWhatTheyName)
{
    // Both texts are called NameTxt. The one inside InfoPanel belongs to that panel's own level,
    // while BoxGameObj opens no new level, so its text belongs to the view.
    UIView& view = Build(R"(
        <Node name="InfoPanel"><Text name="NameTxt" text="inner"/></Node>
        <Node name="BoxGameObj"><Text name="NameTxt" text="outer" color="#ff0000"/></Node>
        <Button name="BuyBtn" text="Buy"/>)");
    const auto& inner = view.Child<UIText>("InfoPanel/NameTxt");
    const auto& outer = view.Child<UIText>("BoxGameObj/NameTxt");

    // A name without a node is passed over, and the number 12 is turned into text. The colour
    // isn't named in the record, so it must stay red.
    view.RefreshView(Bind().Text("MissingTxt", "ignored").Text("NameTxt", 12).Image("BuyBtn", "").Text("BuyBtn", ""));
    EXPECT_EQ(outer.GetText(), "12");
    EXPECT_EQ(outer.GetColor(), Color::Parse("#ff0000"));
    EXPECT_EQ(inner.GetText(), "inner");
    EXPECT_EQ(view.Child<UIText>("BuyBtn/Caption").GetText(), "");
    EXPECT_EQ(view.GetComponentByName("BuyBtn").TypeName, "UIButton");

    // Shown applies to the record named just before it, here the panel. The panel's contents are
    // still refreshed although it ends up hidden.
    view.RefreshView(Bind().Panel("InfoPanel", Bind().Text("NameTxt", "hidden")).Shown(false).Control("BoxGameObj"));
    EXPECT_EQ(inner.GetText(), "hidden");
    EXPECT_FALSE(view.Child("InfoPanel").IsActive());
    EXPECT_FALSE(view.Child("BoxGameObj").IsActive());
}

TEST_F(BindingTest, AChainBuildsItemsAndRefusesWhatMakesNoSense)
{
    // Called with the entry and its index, so the second item gets 20 + 1 = 21.
    const auto item = [](int entry, int index) { return Bind().Serial(entry + index); };
    // A negative finger leaves the 3 in place.
    const Binding chain = Bind().List("AVScrollRect", std::vector{10, 20}, item).Finger(3).Finger(-1);
    const auto& list = dynamic_cast<const UIBindableScrollRectData&>(*chain.ChildrenDatas.At("AVScrollRect"));
    EXPECT_EQ(list.Datas.at(1).SerialNumber, 21);
    EXPECT_EQ(list.FingerIndex, 3);

    // Refused are a text for an image's name, a name that tells no kind, Shown before any record,
    // and a second record under the same name.
    EXPECT_THROW(Bind().Text("IconImg", "text"), Error);
    EXPECT_THROW(Bind().Show("Nameless"), Error);
    EXPECT_THROW(Bind().Shown(true), Error);
    EXPECT_THROW(Bind().Show("AObj").Add("AObj", UIBindableObjectData()), Error);
    // Changing a record the chain doesn't hold is only logged, not thrown.
    Bind().ChangeChildData("TitleTxt", UIBindableTextData());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("TitleTxt is nil, please check!!!"));
}

TEST_F(BindingTest, AnImageFadesAroundItsNewPictureAndKeepsTheOldWhenThatFails)
{
    UIView& view = Build(R"(<Image name="IconImg" sprite="icon_gold"/>)");
    auto& image = view.Child<UIImage>("IconImg");

    view.RefreshComponent("IconImg", UIBindableImageData().SetAssetName("icon_gem").SetFade(true).SetGray(true));
    // The fade first goes down with the old picture. The new one takes over near the bottom and is
    // fully opaque by 1.1 s.
    Run(0.4);
    EXPECT_EQ(image.ShownSprite()->Name(), "icon_gold");
    EXPECT_LT(image.GetColor().A, 0.3);
    Run(0.7);
    EXPECT_EQ(image.ShownSprite()->Name(), "icon_gem");
    EXPECT_EQ(image.GetColor().A, 1);

    view.RefreshView(Bind().Image("IconImg", "no_such_picture").Gray(false));
    Step(2);
    EXPECT_EQ(image.ShownSprite()->Name(), "icon_gem");
    // Still grey: when the picture can't be loaded, the Gray(false) in the same record isn't
    // applied either.
    EXPECT_EQ(image.GetMaterial()->Name(), "UIGrayMaterial");
    EXPECT_THAT(TakeErrors(), testing::Not(testing::IsEmpty()));
}

TEST_F(BindingTest, TheLatestRecordDecidesAFillAndASlider)
{
    UIView& view = Build(R"(<Image name="BarImg"/><Bar name="Slider"/>)");
    view.RefreshView(Bind().Fill("BarImg", 0.2, 0.3F).Slider("Slider", -1));
    Run(0.1);
    // The fill moves gradually, so after 0.1 s it hasn't yet come down to 0.2.
    EXPECT_GT(view.Child<UIImage>("BarImg").FillAmount(), 0.2);
    EXPECT_FALSE(view.Child("Slider").IsActive());
    // A value of -1 hides the slider and 0 shows it. The repeated -1 makes sure that hiding
    // doesn't toggle.
    for (const auto& [value, shown] : {std::pair(0.0, true), std::pair(-1.0, false), std::pair(-1.0, false)})
    {
        view.RefreshView(Bind().Slider("Slider", value));
        EXPECT_EQ(view.Child("Slider").IsActive(), shown) << value;
    }

    view.RefreshView(Bind().Fill("BarImg", 0.5).Slider("Slider", 0.5));
    // Long enough for the earlier gradual fill to have ended. It must not pull the bar back to
    // 0.2.
    Run(0.5);
    EXPECT_EQ(view.Child<UIImage>("BarImg").FillAmount(), 0.5);
    EXPECT_TRUE(view.Child("Slider").IsActive());

    // The value alone would show the slider, but Shown decides.
    view.RefreshView(Bind().Slider("Slider", 1).Shown(false));
    EXPECT_FALSE(view.Child("Slider").IsActive());
}

TEST_F(BindingTest, ARigIsReplacedOnlyByAnotherTemplate)
{
    UIView& view = Build(R"(<Node name="HeroRigGraphic"/>)");
    const auto show = [&](const char* layout) {
        view.RefreshView(Bind().Rig("HeroRigGraphic", layout, "loop"));
        // Gives the template time to load and the replaced one time to go, so that one child
        // remains.
        Step(2);
        EXPECT_EQ(view.Child("HeroRigGraphic").ChildCount(), 1);
        // Held as a Ref, which turns empty once the object is destroyed. The last check relies on
        // that.
        return Ref(view.Child("HeroRigGraphic").Child(0));
    };
    const Ref<SceneObject> first = show("UIMask");
    EXPECT_EQ(show("UIMask"), first);
    show("GalleryDialog");
    EXPECT_FALSE(first);
}

TEST_F(BindingTest, LongTextsAreShortenedOrBroken)
{
    UIView& view = Build(R"(<Text name="NameTxt" width="200" fontSize="20" wrap="true"/>)");
    auto& text = view.Child<UIText>("NameTxt");

    view.RefreshComponent("NameTxt",
                          UIBindableTextData().SetText("Éclair the Unending Storm Rider").SetEndEllipsis(true));
    EXPECT_THAT(text.GetText(), testing::AllOf(testing::StartsWith("Éclair the"), testing::EndsWith("...")));
    // The dots count towards the width, so the text is cut early enough to leave room for them.
    EXPECT_LE(text.CalculateLengthOfText(text.GetText()), 200);

    view.RefreshComponent("NameTxt", UIBindableTextData().SetText("abcdefghijklmno 123456").SetAdaptionText(true));
    // A line holds ten characters here, 200 wide at size 20. The 15-letter word is broken after
    // ten, and the digits move down whole, since 6 + 6 exceeds ten.
    EXPECT_EQ(text.GetText(), "abcdefghij\nklmno \n123456");
}

TEST_F(BindingTest, HiddenTextsGetTheirWordsAlthoughOneIsMissing)
{
    struct Words : GameQueries
    {
        std::string Word(std::string_view key) const override { return key == "Hi" ? "Hello" : throw Error("no word"); }
    };
    GameQueries::Install(std::make_unique<Words>());
    // The word that fails comes first, so its error must be logged without stopping the rest. The
    // second text is inactive, so the search has to include hidden nodes.
    UIView& view = Build(R"(<Text word="Gone"/><Text name="Greeting" word="Hi" active="false"/>)");
    LocalizedUIItem::LocalizeAll(view.Node());
    EXPECT_EQ(view.Child<UIText>("Greeting").GetText(), "Hello");
    EXPECT_EQ(TakeErrors().size(), 1U);
}

}
}

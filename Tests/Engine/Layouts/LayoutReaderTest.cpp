/*
 * Tests how layout XML becomes scene objects. Show builds a layout, optionally with a kit of
 * pieces, styles and aliases, and returns its root; the tests then compare rectangles, names or
 * component values. Mistakes have to raise an error that points to the place in the layout.
 */
#include "Engine/UI/Controls/Slider.h"
#include "Engine/UI/Graphics/CanvasGroup.h"
#include "Engine/UI/Graphics/Text.h"
#include "Tests/Support/TouchTest.h"

namespace Tests
{
namespace
{

using namespace Engine;
using testing::HasSubstr;
using LayoutReaderTest = TouchTest;

// Writes the tree as text, children in brackets after their parent's name, so that one comparison
// covers names, order and nesting.
std::string Outline(const SceneObject& node)
{
    std::vector<std::string> children;
    for (const SceneObject* child : node.Children())
        children.push_back(Outline(*child));
    return children.empty() ? node.Name : node.Name + "(" + Join(children, " ") + ")";
}

TEST_F(LayoutReaderTest, PlacesByAnchorMarginAndPosition)
{
    // The screen is 720 by 1280 with its origin in the centre, so its edges lie at 360 and 640.
    // Margins run left, top, right, bottom: "1 2 3 4" gives -359, 638, 357 and -636. Two numbers
    // stand for the sides and then top and bottom. A separate height beats the one in `size`, and
    // four anchor numbers give two corners as shares of the parent.
    const std::pair<const char*, Rect> cases[] = {
        {R"(size="100 40" pos="5 10")", {{-45, -10}, {55, 30}}},
        {R"(anchor="top-left" size="100 40" margin="8")", {{-352, 592}, {-252, 632}}},
        {R"(anchor="bottom-right" pivot="center" size="100 40")", {{260, -640}, {360, -600}}},
        {R"(pivot="bottom" size="100 40" height="50")", {{-50, 0}, {50, 50}}},
        {R"(anchor="fill" margin="1 2 3 4")", {{-359, -636}, {357, 638}}},
        {R"(anchor="fill-bottom" height="440" margin="10 0" pos="0 120")", {{-350, -520}, {350, -80}}},
        {R"(anchor="0.5 0.5 1 1")", {{0, 0}, {360, 640}}},
    };
    for (const auto& [attributes, rect] : cases)
        EXPECT_EQ(Show(Format("<Node anchor='fill'><Node {0}/></Node>", attributes)).Child(0).ScreenRect(), rect)
            << attributes;
}

TEST_F(LayoutReaderTest, FillsPiecesSlotsAndRepetitions)
{
    const char* kit = R"(<Kit>
      <Piece id="Frame" title="Title" close="true">
        <Node name="Frame">
          <Node name="{title}"/><Node name="Body"><Slot/></Node><Node name="Close" if="{close}"/>
          <Slot id="foot"><Node name="NoFoot"/></Slot>
        </Node>
      </Piece>
      <Piece id="Plain" title=""><Frame title="{title}" close="false"><Node name="First"/><Slot/></Frame></Piece>
    </Kit>)";
    // Foot fills the named slot and so replaces NoFoot. Own has no slot, so its content is
    // appended to its root. Plain hands its content on into the body of Frame. The two lists of
    // Repeat advance together, giving x1 and y2 rather than four nodes.
    const SceneObject& root = Show(R"(<Node name="Top">
      <Piece id="Own"><Node name="Own"/></Piece>
      <Frame name="A" title="Hello"><Node name="Foot" slot="foot"/><Own><Node name="Appended"/></Own></Frame>
      <Use kit="Plain"><Repeat i="1..2" key="x y"><Node name="{key}{i}"/></Repeat></Use>
    </Node>)",
                                   kit);
    EXPECT_EQ(Outline(root),
              "Top(Clone)(A(Hello Body(Own(Appended)) Close Foot) Frame(Title Body(First x1 y2) NoFoot))");
}

TEST_F(LayoutReaderTest, OwnAttributesBeatStylesWhichBeatThePiece)
{
    const SceneObject& root =
        Show(R"(<Node><Note/><Note style="Big" word="Hi" alpha="0.5"/><Note style="Big" fontSize="9"/></Node>)",
             R"(<Kit>
      <Alias id="alpha" for="CanvasGroup.alpha"/>
      <Style id="Wrapped" wrap="true" fontSize="1"/>
      <Style id="Big" style="Wrapped" fontSize="50"/>
      <Piece id="Note" word="{0}"><Text size="9" fontSize="20" text="{word}"/></Piece>
    </Kit>)");
    const auto texts = root.GetComponentsInChildren<Text>();
    EXPECT_EQ(texts.at(0)->FontSize(), 20);
    // A parameter's value is taken literally, even if it looks like a placeholder itself.
    EXPECT_EQ(texts.at(0)->GetText(), "{0}");
    // The alias adds its component only where the attribute is used.
    EXPECT_FALSE(root.Child(0).GetComponent<CanvasGroup>());
    // Big's own 50 beats the 1 of the style it builds on, from which it still takes the wrapping.
    EXPECT_EQ(texts.at(1)->FontSize(), 50);
    EXPECT_TRUE(texts.at(1)->Wraps());
    EXPECT_EQ(texts.at(1)->GetText(), "Hi");
    EXPECT_EQ(root.Child(1).GetComponent<CanvasGroup>()->Alpha, 0.5F);
    EXPECT_EQ(texts.at(2)->FontSize(), 9);
}

TEST_F(LayoutReaderTest, ReferencesPointIntoTheCopyAndPrototypesStayOutside)
{
    const SceneObject& root = Show(R"(<Slider size="200 20" fill="Fill" handle="Cell" value="0.25">
      <Node anchor="fill"><Node name="Fill" anchor="fill"/></Node><Node name="Cell" prototype="true"/>
    </Slider>)");
    // The name is resolved among the slider's own children: a value of 0.25 makes the fill 50 of
    // 200 wide.
    EXPECT_EQ(root.Require("Fill").Size(), Vec2(50, 20));
    // A prototype can be referred to as the handle without being part of the tree.
    EXPECT_FALSE(root.FindDescendant("Cell"));
}

TEST_F(LayoutReaderTest, MistakesNameTheirFileAndLine)
{
    const char* kit =
        R"(<Kit><Piece id="Loop"><Loop/></Piece><Piece id="Tinted" tint=""><Image color="{tint}"/></Piece></Kit>)";
    // Each line is placed second in its layout, hence the 2. A bad colour handed to Tinted is
    // reported where the piece is used, not inside the kit. Only the piece that contains itself
    // names the kit, where the circle is. The lists of Repeat fail because they hold three values
    // and one.
    const std::pair<const char*, const char*> cases[] = {
        {"<Nod/>", "Screen.xml:2: unknown element or component \"Nod\""},
        {"<Node with='Nothing'/>", "Screen.xml:2: unknown element or component \"Nothing\""},
        {"<Image colour='#ffffff'/>", "Screen.xml:2: unknown attribute \"colour\""},
        {"<Image sprite='lost'/>", "Screen.xml:2: invalid asset key: no sprite \"lost\""},
        {"<Slider fill='Gone'/>", "Screen.xml:2: no object \"Gone\""},
        {"<Node size='1 2 3'/>", "Screen.xml:2: \"1 2 3\" is not"},
        {"<Node anchor='middle'/>", "Screen.xml:2: \"middle\" is none of"},
        {"<Node style='Odd'/>", "Screen.xml:2: unknown style"},
        {"<Node name='{i}'/>", "Screen.xml:2: unknown parameter"},
        {"<Text>Hello</Text>", "Screen.xml:2: <Text> takes no text"},
        {"<Tinted tint='red'/>", "Screen.xml:2: "},
        {"<Tinted><Node slot='foot'/></Tinted>", "Screen.xml:2: there is no slot"},
        {"<Repeat a='1..3' b='x'/>", "Screen.xml:2: the lists"},
        {"<Piece id='Loop'/>", "Screen.xml:2: \"Loop\" is already defined"},
        {"<Loop/>", "Screen.xml: Assets/Game/GameAssets/Layouts/Kit/kit.xml:1: a piece or style uses itself"},
        {"<Node a=1/>", "Screen.xml:2: "},
    };
    for (const auto& [line, message] : cases)
    {
        const std::string layout = Format("<Node>\n{0}\n</Node>", line);
        EXPECT_THAT([&] { Show(layout, kit); }, testing::ThrowsMessage<Error>(HasSubstr(message))) << line;
    }
}

}
}

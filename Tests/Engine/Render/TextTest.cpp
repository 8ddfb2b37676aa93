/*
 * Checks how a text breaks into lines, shrinks to fit its rectangle and picks its glyphs. The line
 * break and dash tests build a TextLayout directly, while the rectangle test goes through a Text
 * in the scene and asks it again after each change of size. The widths for the line breaks are
 * measured from other texts instead of being written as numbers.
 */
#include "Engine/UI/Graphics/Text.h"

#include "Tests/Support/DrawingTest.h"

namespace Tests
{
namespace
{

using namespace Engine;
using TextTest = DrawingTest;

TEST_F(TextTest, BreaksLinesWhereAReaderExpects)
{
    const std::tuple<std::string, std::string, std::string> cases[] = {
        // The text, one as wide as the rectangle, and the lines.
        {"one two three", "one two", "one two|three"},
        {"one   two", "one t", "one|two"},
        {"one\n\ntwo\n", "one two", "one||two|"},
        {"well-known", "well-kno", "well-|known"},
        {"hit -50", "hit -5", "hit|-50"},
        {"mmmmm", "mm", "mm|mm|m"},
        {"mm", "i", "m|m"},
        {"", "m", ""}};
    for (const auto& [text, ruler, expected] : cases)
    {
        // A rectangle of 1000 keeps the ruler on one line, so that its Width is that of the whole
        // ruler.
        const TextLayout layout(text, FontStyle::Body, 30, TextLayout(ruler, FontStyle::Body, 30, 1000).Width);
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : layout.Lines)
            lines.push_back(text.substr(line.Begin, line.End - line.Begin));
        EXPECT_EQ(Join(lines, "|"), expected);
    }
}

TEST_F(TextTest, FollowsItsRectangleAndShrinksNoFurtherThanAllowed)
{
    auto& text = Put<Text>({0, 0}, {500, 40}, {{"text", "Daily rewards"}, {"fontSize", "40"}, {"wrap", "true"}});
    const Vec2 oneLine = text.PreferredSize();
    // Six vertices for each of the 12 letters; the space draws nothing.
    EXPECT_EQ(text.GetMesh().Vertices.size(), 12 * 6);

    text.Node().SetSize({oneLine.x * 0.75F + 1, 40});
    EXPECT_EQ(text.LineCount(), 2);
    EXPECT_EQ(text.PreferredSize(), oneLine * Vec2(1, 2));

    text.SetMinFontSize(20);
    // One line at size 40 needs the full width, so three quarters of it hold one line at 40 * 0.75
    // = 30.
    EXPECT_EQ(text.Layout().FontSize, 30);
    text.Node().SetSize({10, 10});
    EXPECT_EQ(text.Layout().FontSize, 20);
}

TEST_F(TextTest, OverlappingContoursLeaveNoSeam)
{
    // The title font's "T" is two overlapping strokes; this walks down its stem from inside the bar.
    const Pixels field = Fonts::Get().GlyphOf(U'T', FontStyle::Title).Decode();
    for (int y = Glyph::FieldPixels / 2 + 6; y < field.Size.y / 2; ++y)
        EXPECT_GT(field.At(field.Size.x / 2, y).A, 140) << y;
}

TEST_F(TextTest, WhatCannotBeShownIsADash)
{
    // An invalid UTF-8 byte, the replacement character and a character without a glyph must all
    // give the glyph of the leading dash.
    const TextLayout layout("-\xFF\uFFFD\u9F8D", FontStyle::Body, 30, TextLayout::NoWrap);
    EXPECT_THAT(layout.Glyphs, testing::Each(layout.Glyphs.front()));
}

}
}

/*
 * Compares where two parts of the screen draw, for commands that check a layout. Each path is
 * resolved to an object, the object's visible subtree is flattened into a list of screen
 * rectangles, and the two lists are then compared. No time passes and nothing is touched, so the
 * answer holds for the layout as it stands when the line runs. A mismatch is thrown as an error
 * that names the rectangles in whole units.
 */
#include "Engine/UI/Graphics/Text.h"
#include "Tests/Driver/Paths.h"
#include "Tests/Driver/Script.h"

#include <algorithm>
#include <cmath>

namespace Driver
{
namespace
{

bool FillsScreen(const Rect& rect)
{
    // One unit of slack lets a backdrop count that rounding left a little short: on a screen 1000
    // wide, 999 is enough.
    return rect.Size().x >= ScreenSize.x - 1 && rect.Size().y >= ScreenSize.y - 1;
}

/// A label's rectangle is often wider than its words: only the line that they take counts.
Rect Inked(const SceneObject& node, Text& text)
{
    Rect rect = node.ScreenRect();
    // The preferred width is in the label's own units, so the length of its X axis on the screen
    // scales it: 100 units at half size take 50. The cap keeps a text that would run wider within
    // its rectangle.
    const float width = std::min(text.PreferredSize().x * Length(node.LocalToScreen().X), rect.Size().x);
    switch (text.Alignment())
    {
    case TextAlignment::TopLeft:
    case TextAlignment::Left:
    case TextAlignment::BottomLeft: rect.Max.x = rect.Min.x + width; break;
    case TextAlignment::TopRight:
    case TextAlignment::Right:
    case TextAlignment::BottomRight: rect.Min.x = rect.Max.x - width; break;
    // The centre has to be read before either edge moves, and Max then follows from the new Min:
    // 0..100 with a width of 40 becomes 30..70.
    default: rect.Min.x = rect.Center().x - width / 2; rect.Max.x = rect.Min.x + width;
    }
    return rect;
}

/// The pictures and texts that a node and its visible descendants draw. A backdrop that fills the screen is left
/// out, since a pop-up's dimming lies over everything.
void CollectDrawn(const SceneObject& node, std::vector<Rect>& rects)
{
    if (!node.IsActiveInHierarchy())
        return;
    if (const Ref<Graphic> graphic = node.GetComponent<Graphic>())
    {
        const Ref<Text> text = graphic.As<Text>();
        const Rect rect = text ? Inked(node, *text) : node.ScreenRect();
        // This drops the rectangle but not the subtree: the children are still visited, so the
        // panel on a backdrop counts.
        if (!rect.IsEmpty() && !FillsScreen(rect))
            rects.push_back(rect);
    }
    for (const SceneObject* child : node.Children())
        CollectDrawn(*child, rects);
}

std::vector<Rect> Drawn(std::string_view path)
{
    std::vector<Rect> rects;
    CollectDrawn(FindVisible(path), rects);
    // An empty list would let `apart` pass without comparing anything, and would leave `covers`
    // without a first rectangle to start from.
    if (rects.empty())
        throw Error(Format("{0} draws nothing", path));
    return rects;
}

std::string Describe(const Rect& rect)
{
    return Format("({0}, {1})..({2}, {3})", std::lround(rect.Min.x), std::lround(rect.Min.y), std::lround(rect.Max.x),
                  std::lround(rect.Max.y));
}

void Apart(Session& /*session*/, const Arguments& arguments)
{
    const std::vector<Rect> first = Drawn(arguments[0]);
    const std::vector<Rect> second = Drawn(arguments[1]);
    for (const Rect& a : first)
    {
        for (const Rect& b : second)
        {
            if (!a.Intersection(b).IsEmpty())
                throw Error(Format("{0} overlaps {1}", Describe(a), Describe(b)));
        }
    }
}

void Covers(Session& /*session*/, const Arguments& arguments)
{
    // Starting from a real rectangle keeps the origin out of the result. The sum is one bounding
    // box, so gaps between the drawn pieces count as covered.
    Rect over = Drawn(arguments[0]).front();
    for (const Rect& rect : Drawn(arguments[0]))
        over = over.Including(rect.Min).Including(rect.Max);
    for (const Rect& rect : Drawn(arguments[1]))
    {
        // A rectangle lies within the box exactly when cutting it to the box leaves it unchanged.
        if (!(rect.Intersection(over) == rect))
            throw Error(Format("{0} stands out of {1}", Describe(rect), Describe(over)));
    }
}

const bool Added = AddCommands({
    {"apart PATH OTHER", "fail unless nothing that the two draw overlaps", Apart},
    {"covers PATH OTHER", "fail unless all that OTHER draws lies within what PATH draws", Covers},
});

}
}

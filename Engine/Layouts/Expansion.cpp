/*
 * Reduces a layout's markup to one tree of plain elements. Expand hands the root to ExpandInto,
 * which appends whatever an element comes to (nothing, one element or several) to the list it is
 * given. Conditions are settled first, then repetitions, then styles; a piece's instance goes
 * through ExpandInto again, so pieces can be made of other pieces.
 */
#include "Engine/Layouts/Expansion.h"

#include "Engine/Layouts/Substitution.h"

namespace Engine
{
namespace
{

/// Deeper than any real layout: a piece or style that gets here uses itself.
constexpr int DepthLimit = 100;

bool IsTrue(std::string_view condition)
{
    // An "if" whose parameter was filled with nothing therefore drops its element.
    return !condition.empty() && condition != "false";
}

void CheckDepth(const Markup& element, int depth)
{
    if (depth > DepthLimit)
        throw MarkupError(element.Where, "a piece or style uses itself");
}

/// Later attributes win, but lists of components add up.
void Override(Markup& element, std::vector<Markup::Attribute> attributes)
{
    for (Markup::Attribute& attribute : attributes)
    {
        if (const auto* earlier = element.Find("with"); earlier && attribute.Name == "with")
            attribute.Value = earlier->Value + " " + attribute.Value;
        element.Set(std::move(attribute));
    }
}

void ApplyStyles(Markup& element, const Kit& kit, int depth)
{
    CheckDepth(element, depth);
    const auto ids = SplitWords(element.Take("style"));
    // The element's own attributes are set aside and put back last, so they beat those of the
    // styles, as a later style beats an earlier one. Where the style has with="A" and the element
    // with="B", the result is "A B".
    auto own = std::exchange(element.Attributes, {});
    for (const std::string& id : ids)
    {
        const Markup* found = kit.Find("Style", id);
        if (!found)
            throw MarkupError(element.Where, Format("unknown style \"{0}\"", id));
        Markup style = *found;
        ApplyStyles(style, kit, depth + 1);
        Override(element, std::move(style.Attributes));
    }
    Override(element, std::move(own));
}

/// The piece's one element, with the parameters, the other attributes and the children of its use.
Markup Instantiate(const Markup& piece, Markup use, const Kit& kit)
{
    if (piece.Children.size() != 1)
        throw MarkupError(piece.Where, "a <Piece> holds exactly one element");

    // The piece's attributes are its parameters and their defaults; the kit has already taken the
    // id off them.
    Markup parameters{.Attributes = piece.Attributes};
    std::vector<Markup::Attribute> others;
    for (Markup::Attribute& attribute : use.Attributes)
    {
        if (piece.Find(attribute.Name))
            parameters.Set(std::move(attribute));
        else
            others.push_back(std::move(attribute));
    }

    Markup body = piece.Children.front();
    // Comes before FillSlots, so that the piece's parameters do not fill marks in the content its
    // user wrote.
    Substitute(body, parameters);
    ApplyStyles(body, kit, 0);
    Override(body, std::move(others));
    FillSlots(body, std::move(use.Children));
    return body;
}

void ExpandInto(std::vector<Markup>& siblings, Markup element, const Kit& kit, int depth)
{
    CheckDepth(element, depth);
    RefuseUnfilled(element);
    if (!Trim(element.Text).empty())
        throw MarkupError(element.Where, Format("<{0}> takes no text between its tags", element.Tag));
    // Take also removes the condition it reads: left on a Repeat, it would count as one of the
    // lists.
    if ((element.Find("if") && !IsTrue(element.Take("if"))) || IsTrue(element.Take("unless")))
        return;

    if (element.Tag == "Repeat")
    {
        for (Markup& child : Unroll(element))
            ExpandInto(siblings, std::move(child), kit, depth + 1);
        return;
    }
    if (element.Tag == "Use")
    {
        // Parameters are filled in attributes but not in tags, so kit="{kind}" is how a parameter
        // picks the piece or component.
        element.Tag = element.Require("kit");
        element.Take("kit");
    }

    ApplyStyles(element, kit, 0);
    if (const Markup* piece = kit.Find("Piece", element.Tag))
        return ExpandInto(siblings, Instantiate(*piece, std::move(element), kit), kit, depth + 1);
    // A child may vanish or multiply, so the list is emptied and built anew.
    for (Markup& child : std::exchange(element.Children, {}))
        ExpandInto(element.Children, std::move(child), kit, depth + 1);
    siblings.push_back(std::move(element));
}

}

Markup Expand(Markup root, const Kit& kit)
{
    const std::string where = root.Where;
    std::vector<Markup> expanded;
    ExpandInto(expanded, std::move(root), kit, 0);
    if (expanded.size() != 1)
        throw MarkupError(where, "a layout has exactly one object at its top");
    return std::move(expanded.front());
}

}

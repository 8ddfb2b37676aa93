/*
 * Fills the blanks of pieces and repetitions: parameters in attributes, and slots among children.
 * Unroll relies on Substitute, giving each round its own set of values, while FillSlots sorts the
 * content by slot name and lets PlaceContent walk the body.
 */
#include "Engine/Layouts/Substitution.h"

#include "Engine/Core/OrderedMap.h"

#include <algorithm>
#include <cctype>

namespace Engine
{
namespace
{

using SlotContent = OrderedMap<std::string, std::vector<Markup>>;

// "1..3 x" gives 1, 2, 3 and x. A word without a number before its dots stays whole, and a range
// that runs backwards, such as "3..1", gives nothing.
std::vector<std::string> ItemsOf(std::string_view list)
{
    std::vector<std::string> items;
    for (const std::string& word : SplitWords(list))
    {
        const size_t dots = word.find("..");
        const auto first = TryParseInt(word.substr(0, dots));
        if (dots == std::string::npos || !first)
        {
            items.push_back(word);
            continue;
        }
        for (int64_t number = *first, last = ParseInt(word.substr(dots + 2)); number <= last; ++number)
            items.push_back(ToText(number));
    }
    return items;
}

// Content goes in as it is, without a search for slots inside it. A slot that is given nothing
// leaves its own children as the default. What is placed is erased, so a second slot of that name
// gets its default, and FillSlots can tell what was left over.
void PlaceContent(Markup& parent, SlotContent& content)
{
    for (Markup& child : std::exchange(parent.Children, {}))
    {
        if (child.Tag != "Slot")
        {
            PlaceContent(parent.Children.emplace_back(std::move(child)), content);
            continue;
        }
        const std::string id = child.Take("id");
        auto* given = content.Find(id);
        std::ranges::move(given ? *given : child.Children, std::back_inserter(parent.Children));
        content.Erase(id);
    }
}

}

void Substitute(Markup& body, const Markup& values)
{
    for (const Markup::Attribute& value : values.Attributes)
    {
        const std::string mark = "{" + value.Name + "}";
        // An empty title removes text="{title}" altogether, but "Hi {title}" becomes "Hi ". An
        // "if" has to stay, because without it the element would be kept.
        std::erase_if(body.Attributes, [&](const Markup::Attribute& attribute) {
            return value.Value.empty() && attribute.Value == mark && attribute.Name != "if";
        });
        for (Markup::Attribute& attribute : body.Attributes)
        {
            // A wrong value is then reported where it was written.
            if (attribute.Value == mark)
                attribute.Where = value.Where;
            attribute.Value = Replace(attribute.Value, mark, value.Value);
        }
    }
    for (Markup& child : body.Children)
        Substitute(child, values);
}

void RefuseUnfilled(const Markup& element)
{
    for (const auto& [name, value, where] : element.Attributes)
    {
        for (size_t open = value.find('{'); open != std::string::npos; open = value.find('{', open + 1))
        {
            // For a brace at the very end this reads the string's terminating NUL, which is no
            // letter.
            if (std::isalpha(static_cast<unsigned char>(value[open + 1])))
                throw MarkupError(where, Format("unknown parameter in {0}=\"{1}\"", name, value));
        }
    }
}

std::vector<Markup> Unroll(const Markup& repeat)
{
    std::vector<Markup> rounds;
    for (const auto& [name, list, where] : repeat.Attributes)
    {
        std::vector<std::string> items;
        Located(where, [&] { items = ItemsOf(list); });
        // The first list sets the number of rounds, and the others must match it. Comparing
        // addresses tells whether this is the first.
        if (&name != &repeat.Attributes.front().Name && items.size() != rounds.size())
            throw MarkupError(where, "the lists of a <Repeat> differ in length");
        rounds.resize(items.size());
        // With n="1..2" and id="a b", the second round holds n=2 and id=b.
        for (size_t i = 0; i < items.size(); ++i)
            rounds[i].Set({name, items[i], where});
    }

    std::vector<Markup> elements;
    for (const Markup& round : rounds)
    {
        for (const Markup& child : repeat.Children)
            Substitute(elements.emplace_back(child), round);
    }
    return elements;
}

void FillSlots(Markup& body, std::vector<Markup> content)
{
    SlotContent bySlot;
    for (Markup& element : content)
    {
        // Taken off so that it does not later pass for a field of the element.
        const std::string id = element.Take("slot");
        bySlot.FindOrAdd(id).push_back(std::move(element));
    }
    PlaceContent(body, bySlot);
    for (auto& [id, left] : bySlot)
    {
        if (!id.empty())
            throw MarkupError(left.front().Where, Format("there is no slot \"{0}\"", id));
        std::ranges::move(left, std::back_inserter(body.Children));
    }
}

}

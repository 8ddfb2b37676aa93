/*
 * Parses an XML file into a tree of plain Markup values that know their line. The parser reports
 * byte offsets, which a table of line ends turns into "file:line". The tree copies its strings, so
 * it outlives both the file's text and the parser's document.
 */
#include "Engine/Assets/Markup.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Strings.h"

#include <algorithm>
#include <pugixml.hpp>

namespace Engine
{
namespace
{

class Lines
{
public:
    Lines(std::string file, std::string_view text) : m_file(std::move(file))
    {
        for (size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', end + 1))
            m_ends.push_back(static_cast<ptrdiff_t>(end));
    }

    std::string Where(ptrdiff_t offset) const
    {
        return Format("{0}:{1}", m_file, std::ranges::lower_bound(m_ends, offset) - m_ends.begin() + 1);
    }

private:
    std::string m_file;
    std::vector<ptrdiff_t> m_ends;
};

// Recurses through child elements alone; comments are dropped. Text is only the first piece of
// text: "x" for <a>x<b/>y</a>.
Markup Convert(const pugi::xml_node& node, const Lines& lines)
{
    Markup element{.Tag = node.name(), .Text = node.child_value(), .Where = lines.Where(node.offset_debug())};
    // An attribute gets the line of its element, even when it is written further down.
    for (const pugi::xml_attribute& attribute : node.attributes())
        element.Attributes.push_back({attribute.name(), attribute.value(), element.Where});
    for (const pugi::xml_node& child : node.children())
    {
        if (child.type() == pugi::node_element)
            element.Children.push_back(Convert(child, lines));
    }
    return element;
}

}

Markup Markup::Read(const AssetEntry& entry)
{
    const std::string text = Files::Read(entry.Path);
    const Lines lines(entry.Address, text);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result)
        throw MarkupError(lines.Where(result.offset), result.description());
    return Convert(document.document_element(), lines);
}

const Markup::Attribute* Markup::Find(std::string_view name) const
{
    const auto found = std::ranges::find(Attributes, name, &Attribute::Name);
    return found == Attributes.end() ? nullptr : &*found;
}

const std::string& Markup::Require(std::string_view name) const
{
    if (const Attribute* attribute = Find(name))
        return attribute->Value;
    throw MarkupError(Where, Format("<{0}> needs the attribute \"{1}\"", Tag, name));
}

// Replaces the whole attribute, its Where included, or appends a new one.
void Markup::Set(Attribute attribute)
{
    const auto found = std::ranges::find(Attributes, attribute.Name, &Attribute::Name);
    (found == Attributes.end() ? Attributes.emplace_back() : *found) = std::move(attribute);
}

std::string Markup::Take(std::string_view name)
{
    const auto found = std::ranges::find(Attributes, name, &Attribute::Name);
    if (found == Attributes.end())
        return {};
    // Moved out first, because erasing ends the attribute's life.
    std::string value = std::move(found->Value);
    Attributes.erase(found);
    return value;
}

}

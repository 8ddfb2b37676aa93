/*
 * Converts layout text into component members and copies members between components. A Fields
 * object has its component describe itself, which fills a list of names, member pointers and typed
 * functions. Set finds an entry by name and parses into it, while CopyFrom goes through two such
 * lists side by side and turns references toward the copies.
 */
#include "Engine/Scene/Fields.h"

#include <algorithm>
#include <array>
#include <strings.h>

namespace Engine
{

Object* CopyMap::CopyOf(Object* original) const
{
    // The binary search needs Pairs sorted by original. A null reference matches no pair and stays
    // null.
    const auto pair = std::ranges::lower_bound(Pairs, original, {}, &std::pair<Object*, Object*>::first);
    return pair != Pairs.end() && pair->first == original ? pair->second : original;
}

void ParseField(bool& field, std::string_view text, SceneObject& /*node*/)
{
    // Only the two words are accepted, in any case; other text throws.
    field = IndexOfName(std::array{"false", "true"}, text) == 1;
}

void ParseField(int& field, std::string_view text, SceneObject& /*node*/)
{
    field = ParseInt(text);
}

void ParseField(float& field, std::string_view text, SceneObject& /*node*/)
{
    field = ParseFloat(text);
}

void ParseField(double& field, std::string_view text, SceneObject& /*node*/)
{
    field = ParseDouble(text);
}

void ParseField(std::string& field, std::string_view text, SceneObject& /*node*/)
{
    field = text;
}

Vec2 ParseVec2(std::string_view text)
{
    const auto words = SplitWords(text);
    if (words.empty() || words.size() > 2)
        throw Error(Format("\"{0}\" is not one or two numbers", text));
    // With a single word, front and back are the same: "5" gives (5, 5).
    return {ParseFloat(words.front()), ParseFloat(words.back())};
}

void ParseField(Vec2& field, std::string_view text, SceneObject& /*node*/)
{
    field = ParseVec2(text);
}

void ParseField(std::vector<Vec2>& field, std::string_view text, SceneObject& /*node*/)
{
    field.clear();
    // Empty pieces are skipped, so a closing semicolon does no harm: "0 0;10 5;" gives two points.
    for (const std::string& point : Split(text, ';', EmptyPieces::Skip))
        field.push_back(ParseVec2(point));
}

void ParseField(Color& field, std::string_view text, SceneObject& /*node*/)
{
    field = Color::Parse(text);
}

SceneObject& ResolveReference(std::string_view text, SceneObject& node)
{
    if (text == ".")
        return node;
    if (text == "..")
        return *node.Parent();
    // Each call strips one level: "../../Title" climbs twice and then requires "Title" from there.
    return text.starts_with("../") ? ResolveReference(text.substr(3), *node.Parent()) : node.Require(text);
}

size_t IndexOfName(std::span<const char* const> names, std::string_view text)
{
    // Only the text loses its hyphens, so a name in the list that contained one could never match.
    const std::string letters = Replace(text, "-", "");
    const auto name =
        std::ranges::find_if(names, [&](const char* each) { return strcasecmp(each, letters.c_str()) == 0; });
    if (name == names.end())
        throw Error(Format("\"{0}\" is none of: {1}", text, Join(names, ", ")));
    return static_cast<size_t>(name - names.begin());
}

Fields::Fields(Component& component) : m_component(component)
{
    // The list holds raw pointers to the component's members, so a Fields object must not outlive
    // its component.
    component.Describe(*this);
}

bool Fields::Has(std::string_view name) const
{
    return std::ranges::find(m_fields, name, &Field::Name) != m_fields.end();
}

void Fields::Set(std::string_view name, std::string_view text)
{
    // The first match wins. As overrides call their base's Describe first, a name used twice
    // reaches the base's member.
    const auto field = std::ranges::find(m_fields, name, &Field::Name);
    if (field == m_fields.end())
        throw Error(Format("{0} has no field \"{1}\"", m_component.TypeName(), name));
    field->Parse(field->Member, text, m_component.Node());
}

void Fields::CopyFrom(const Fields& original, const CopyMap& copies)
{
    // Entries are paired by position and the members are cast without a check, so both components
    // must be of one class and Describe must list the same members in the same order each time.
    for (size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i].Copy(m_fields[i].Member, original.m_fields.at(i).Member, copies);
}

}

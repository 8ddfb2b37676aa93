/*
 * Reads a material from markup into a shader and named values, and hands those values out again. A
 * property is stored as a Vec4 whatever it stands for, so numbers and colours are just two ways to
 * read its components.
 */
#include "Engine/Render/Material.h"

#include "Engine/Assets/Markup.h"

namespace Engine
{
namespace
{

/// A colour, or one to four numbers.
Vec4 ParseValue(const std::string& text)
{
    if (text.starts_with('#'))
    {
        const Color color = Color::Parse(text);
        return {color.R, color.G, color.B, color.A};
    }
    const std::vector<std::string> words = SplitWords(text);
    if (words.empty() || words.size() > 4)
        throw Error(Format("\"{0}\" is neither a colour nor one to four numbers", text));
    // Numbers that the text leaves out stay zero: "0.5 2" becomes (0.5, 2, 0, 0).
    Vec4 value(0);
    for (size_t i = 0; i < words.size(); ++i)
        value[static_cast<int>(i)] = ParseFloat(words[i]);
    return value;
}

}

Material::Material(const AssetEntry& entry) : Asset(entry.Name)
{
    const Markup root = Markup::Read(entry);
    Located(root.Where, [&] { m_shader = AssetSystem::Get().Load<Shader>(root.Require("shader")); });
    for (const Markup& property : root.Children)
        Located(property.Where, [&] { SetVector(property.Require("name"), ParseValue(property.Require("value"))); });
}

Material::Material(const std::shared_ptr<Shader>& shader)
    : Asset((shader ? shader : Shader::Default())->Name()), m_shader(shader ? shader : Shader::Default())
{}

std::shared_ptr<Material> Material::Copy() const
{
    // Shader and sprite are shared, but the values are copied, so setting one on the copy leaves
    // this material as it was. The copy is named after its shader, not after this material.
    auto copy = std::make_shared<Material>(m_shader);
    copy->MainTexture = MainTexture;
    copy->m_values = m_values;
    return copy;
}

Vec4 Material::GetVector(std::string_view name) const
{
    const Vec4* value = m_values.Find(name);
    return value ? *value : Vec4(0);
}

Color Material::GetColor(std::string_view name) const
{
    const Vec4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

}

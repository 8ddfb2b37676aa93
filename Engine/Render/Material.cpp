#include "Engine/Render/Material.h"

#include "Engine/Core/Files.h"

#include <pugixml.hpp>

namespace Engine
{

Material::Material(const AssetEntry& entry) : Asset(entry.Name)
{
    pugi::xml_document document;
    if (const auto parsed = document.load_string(Files::Read(entry.Path).c_str()); !parsed)
        throw Error(Format("{0}: {1}", entry.Address, parsed.description()));

    const pugi::xml_node root = document.child("Material");
    m_shader = AssetSystem::Get().Load<Shader>(root.attribute("shader").value());
    for (const pugi::xml_node property : root.children("Property"))
    {
        const std::string_view name = property.attribute("name").value();
        const std::vector<std::string> words = SplitWords(property.attribute("value").value());
        if (words.empty() || words.size() > 4)
            throw Error(Format("{0}: \"{1}\" needs a colour, or one to four numbers", entry.Address, name));
        if (words.front().starts_with('#'))
        {
            SetColor(name, Color::Parse(words.front()));
            continue;
        }
        Vec4 value(0);
        for (size_t i = 0; i < words.size(); ++i)
            value[static_cast<int>(i)] = ParseFloat(words[i]);
        SetVector(name, value);
    }
}

Material::Material(const std::shared_ptr<Shader>& shader)
    : Asset((shader ? shader : Shader::Default())->Name()), m_shader(shader ? shader : Shader::Default())
{}

std::shared_ptr<Material> Material::Copy() const
{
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

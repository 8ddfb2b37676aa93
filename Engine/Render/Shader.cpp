/*
 * Gathers a shader's source, with its includes pasted in, and provides the built-in default
 * shader. Nothing is compiled here.
 */
#include "Engine/Render/Shader.h"

#include "Engine/Core/Files.h"

namespace Engine
{
namespace
{

std::string ReadWithIncludes(const AssetEntry& entry, int depth = 0)
{
    std::string source;
    for (const std::string& line : Split(Files::Read(entry.Path), '\n'))
    {
        if (!line.starts_with("#include \""))
        {
            source += line + "\n";
            continue;
        }
        // The name is what stands between the first two quotes. A file included twice is pasted
        // twice, and the depth limit ends a circle of includes with an error.
        const AssetEntry* included = AssetSystem::Get().FindByName(Split(line, '"').at(1));
        if (!included || included->Kind != Shader::Kind || depth > 8)
            throw Error(Format("{0}: cannot follow {1}", entry.Address, line));
        source += ReadWithIncludes(*included, depth + 1);
    }
    return source;
}

}

Shader::Shader(const AssetEntry& entry) : Shader(entry.Name, ReadWithIncludes(entry)) {}

Shader::Shader(std::string name, std::string source)
    : Asset(std::move(name)), m_source(std::move(source)),
      m_hasUnderlay(m_source.find("vec4 Underlay()") != std::string::npos)
{}

std::shared_ptr<Shader> Shader::FindBuiltIn(std::string_view name)
{
    return name == Default()->Name() ? Default() : nullptr;
}

const std::shared_ptr<Shader>& Shader::Default()
{
    // Made on first use and then shared, so all who ask for the default get the same object.
    static const auto shader = std::make_shared<Shader>("UIDefault", "vec4 Shade() { return Paint(); }");
    return shader;
}

}

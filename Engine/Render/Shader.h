#pragma once

#include "Engine/Assets/AssetSystem.h"

namespace Engine
{

/// GLSL that defines `vec4 Shade()`; docs/rendering.md says what it can use. It is compiled when first drawn with.
class Shader : public Asset
{
public:
    static constexpr std::string_view Kind = "shader";

    /// A line `#include "name"` stands for another shader's source.
    explicit Shader(const AssetEntry& entry);
    Shader(std::string name, std::string source);

    /// The engine's own shader of that name, or null. There is one, "UIDefault", which shows the mesh as it is.
    static std::shared_ptr<Shader> FindBuiltIn(std::string_view name);
    static const std::shared_ptr<Shader>& Default();

    const std::string& Source() const { return m_source; }

    /// Whether it also defines `vec4 Underlay()`, which is drawn for the whole mesh before any of its `Shade`.
    bool HasUnderlay() const { return m_hasUnderlay; }

private:
    std::string m_source;
    bool m_hasUnderlay;
};

}

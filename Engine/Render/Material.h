#pragma once

#include "Engine/Render/Shader.h"
#include "Engine/Render/Sprite.h"

#include <glm/vec4.hpp>

namespace Engine
{

using Vec4 = glm::vec4;

/// A shader with values for its uniforms. Graphics that share one are drawn together, and all see its changes.
class Material : public Asset
{
public:
    static constexpr std::string_view Kind = "material";

    /// Shown by a graphic that has no picture of its own; shaders know it as "_MainTex".
    std::shared_ptr<Sprite> MainTexture;

    explicit Material(const AssetEntry& entry);

    /// No shader is the default one.
    explicit Material(const std::shared_ptr<Shader>& shader);

    /// One with the same shader and values, to be changed alone.
    std::shared_ptr<Material> Copy() const;

    const Shader& GetShader() const { return *m_shader; }

    /// A property that was never set is zero.
    Vec4 GetVector(std::string_view name) const;
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name) const;

    void SetVector(std::string_view name, Vec4 value) { m_values.Set(name, value); }
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetColor(std::string_view name, Color color) { SetVector(name, {color.R, color.G, color.B, color.A}); }

private:
    std::shared_ptr<Shader> m_shader;
    OrderedMap<std::string, Vec4> m_values;
};

}

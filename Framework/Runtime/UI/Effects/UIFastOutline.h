#pragma once

#include "Engine/UI/Graphics/MeshEffect.h"
#include "Framework/Runtime/Namespaces.h"

namespace Framework::Runtime
{

/// What outlines must agree on to share a material.
struct UIFastOutlineData
{
    static constexpr float MIN_DELTA = 0.001F;

    Color OutlineColor;
    float OutlineWidth = 0;
    bool IsGray = false;
    std::string ShaderName;

    /// Allows for rounding.
    bool Equals(const UIFastOutlineData& other) const;
};

/// Outlines the text on its object without adding a vertex: each glyph grows by the outline's width, and a shader
/// fills the rim.
class UIFastOutline : public MeshEffect
{
public:
    static constexpr std::string_view PropertyColor = "_OutlineColor";
    static constexpr std::string_view PropertyWidth = "_OutlineWidth";

    /// A change shows at the next UpdateMaterial; that of the colour also in the next frame, with `EnableUpdate`.
    Color OutlineColor{0, 0, 0, 1};

    /// On a screen of 1080 x 1920; ours draws 0.66 of it.
    float OutlineWidth = 2;

    /// Gives it materials of its own, for a colour that is animated. Its text is then not batched with others.
    bool EnableUpdate = false;

    void Describe(Fields& fields) override;

    void SetOutline(Color32 color, float width);
    void SetGray(bool isGray);

    /// Hands the graphic the material for the present settings. A missing shader leaves it the one it has.
    void UpdateMaterial();

    void ModifyMesh(std::vector<UIVertex>& vertices) override;

    /// The factor between `OutlineWidth` and what is drawn.
    static float ScreenFactor(Vec2 screenSize);

    /// Grows each triangle of glyph quads by `width`, and records its unexpanded texture rectangle in it.
    static void ProcessVertices(std::span<UIVertex> vertices, float width);

private:
    void OnCreated() override { UpdateMaterial(); }
    void OnEnable() override { UpdateMaterial(); }
    void Update() override;

    float DrawnWidth() const { return OutlineWidth * ScreenFactor(ScreenSize); }
    std::shared_ptr<Shader> GetShader() const;
    std::shared_ptr<Material> SharedMaterial() const;
    std::shared_ptr<Material> OwnMaterial();
    void Configure(Material& material) const;

    std::string m_shaderName = "UIFastOutline";
    bool m_isGray = false;
    OrderedMap<std::string, std::shared_ptr<Material>> m_materials;
    Ref<Graphic> m_cachedGraphic;
};

}

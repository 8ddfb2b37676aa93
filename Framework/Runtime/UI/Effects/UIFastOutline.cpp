/*
 * Chooses the material that draws an outline. Outlines with equal settings share one from a common
 * list, while those with EnableUpdate hold their own, one per shader, and keep writing their
 * colour into it. The setters store a value and then call UpdateMaterial, which also marks the
 * vertices dirty because the drawn width shapes the mesh too.
 */
#include "Framework/Runtime/UI/Effects/UIFastOutline.h"

#include "Framework/Runtime/ResourceManagement/AssetPreloadManager.h"
#include <cmath>
#include <glm/geometric.hpp>

namespace Framework::Runtime
{
namespace
{

/// A game has a few dozen kinds of outline, so a list is searched faster than near-equal colours could be hashed.
struct CachedMaterials : Service<CachedMaterials>
{
    std::vector<std::pair<UIFastOutlineData, std::shared_ptr<Material>>> Entries;
};

}

DORVO_COMPONENT(UIFastOutline);

bool UIFastOutlineData::Equals(const UIFastOutlineData& other) const
{
    const Color gap = OutlineColor - other.OutlineColor;
    const Vec4 distance(gap.R, gap.G, gap.B, gap.A);
    // The colours are compared by squared distance: 0.000005 in one channel gives 2.5e-11 and
    // passes, 0.0001 gives 1e-8 and does not.
    return glm::dot(distance, distance) < 1e-10F && IsGray == other.IsGray &&
           std::abs(OutlineWidth - other.OutlineWidth) <= MIN_DELTA && ShaderName == other.ShaderName;
}

void UIFastOutline::Describe(Fields& fields)
{
    fields("outlineColor", OutlineColor)("outlineWidth", OutlineWidth)("enableUpdate", EnableUpdate);
    fields("shaderName", m_shaderName)("gray", m_isGray);
}

void UIFastOutline::SetOutline(Color32 color, float width)
{
    OutlineColor = Color::FromBytes(color);
    OutlineWidth = width;
    UpdateMaterial();
}

void UIFastOutline::SetGray(bool isGray)
{
    m_isGray = isGray;
    UpdateMaterial();
}

void UIFastOutline::UpdateMaterial()
{
    if (!m_cachedGraphic)
        m_cachedGraphic = Node().GetComponent<Graphic>();
    // Without a graphic the settings are still stored, and the next call looks for one again.
    if (!m_cachedGraphic)
        return;
    if (auto material = EnableUpdate ? OwnMaterial() : SharedMaterial())
        m_cachedGraphic->SetMaterial(std::move(material));
    m_cachedGraphic->SetVerticesDirty();
}

void UIFastOutline::Update()
{
    if (!EnableUpdate)
        return;
    if (m_materials.empty()) // Switched on after a shared material was chosen, which must not be written to.
        UpdateMaterial();
    // There can be two entries once SetGray has been used, one for each shader.
    for (const auto& [name, material] : m_materials)
        material->SetColor(PropertyColor, OutlineColor);
}

std::shared_ptr<Shader> UIFastOutline::GetShader() const
{
    const std::string name = m_isGray ? m_shaderName + "_Gray" : m_shaderName;
    if (auto shader = Preloaded().GetPreloadedShader(name))
        return shader;

    // The splash screen shows its texts before anything is preloaded.
    return AssetSystem::Get().FindByName(name) ? AssetSystem::Get().Load<Shader>(name) : nullptr;
}

std::shared_ptr<Material> UIFastOutline::SharedMaterial() const
{
    // The key covers the settings that GetShader and Configure read. A new setting that affects
    // the material has to join both the key and Equals, or outlines that differ would share one.
    const UIFastOutlineData key{OutlineColor, OutlineWidth, m_isGray, m_shaderName};
    auto& entries = CachedMaterials::Get().Entries;
    for (const auto& [data, material] : entries)
    {
        if (data.Equals(key))
            return material;
    }

    const std::shared_ptr<Shader> shader = GetShader();
    // Nothing is stored on failure, so a later call can succeed once the shader is there.
    if (!shader)
        return nullptr;
    auto material = std::make_shared<Material>(shader);
    Configure(*material);
    // The list's own reference keeps the material for later outlines with the same settings, even
    // when its last user is gone.
    entries.emplace_back(key, material);
    return material;
}

std::shared_ptr<Material> UIFastOutline::OwnMaterial()
{
    const std::shared_ptr<Shader> shader = GetShader();
    if (!shader)
        return nullptr;
    // Keyed by shader, so turning grey on and off again comes back to the first material instead
    // of making a third.
    if (!m_materials.Find(shader->Name()))
        m_materials.Set(shader->Name(), std::make_shared<Material>(shader));
    std::shared_ptr<Material> material = *m_materials.Find(shader->Name());
    // Needed for a material found again too, which still carries the settings of its last use.
    Configure(*material);
    return material;
}

void UIFastOutline::Configure(Material& material) const
{
    material.SetColor(PropertyColor, OutlineColor);
    material.SetFloat(PropertyWidth, DrawnWidth());
}

}

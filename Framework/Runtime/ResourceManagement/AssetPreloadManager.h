#pragma once

#include "Engine/Assets/Template.h"
#include "Engine/Render/Material.h"
#include "Framework/Runtime/ResourceManagement/AssetManager.h"

namespace Framework::Runtime::inline ResourceManagement
{

/// Loads at start-up the few assets that the UI needs without waiting. One that cannot be loaded is left out, and its
/// getter answers null.
class AssetPreloadManager : public SingletonGameModule<AssetPreloadManager>
{
public:
    using Names = std::vector<std::string>;

    Task<> Startup() override;
    Task<> Shutdown() override { co_return; }

    /// Falls back on the engine's own shaders.
    Task<> PreloadShaders(Names shaderNames);
    Task<> PreloadMaterials(Names materials);
    Task<> PreloadGameObjects(Names gameObjects);
    Task<> PreloadSprites(Names spriteNames);

    std::shared_ptr<Shader> GetPreloadedShader(std::string_view name) const { return Find(m_shaders, name); }
    std::shared_ptr<Material> GetPreloadedMaterial(std::string_view name) const { return Find(m_materials, name); }
    std::shared_ptr<Template> GetPreloadedGameObject(std::string_view name) const { return Find(m_gameObjects, name); }
    std::shared_ptr<Sprite> GetPreloadedSprite(std::string_view name) const { return Find(m_sprites, name); }

    void OnShaderLoaded(const std::shared_ptr<Shader>& shader) { m_shaders.Set(shader->Name(), shader); }
    void PreloadShadersInEditor(const Names& shaderNames);

private:
    template <class T>
    static std::shared_ptr<T> Find(const AssetMap<T>& assets, std::string_view name)
    {
        const auto* asset = assets.Find(name);
        return asset ? *asset : nullptr;
    }

    /// Answers whether the load succeeded.
    template <class T>
    Task<bool> Preload(const Names& names, AssetMap<T>& into);

    AssetMap<Shader> m_shaders;
    AssetMap<Sprite> m_sprites;
    AssetMap<Material> m_materials;
    AssetMap<Template> m_gameObjects;
};

inline AssetPreloadManager& Preloaded()
{
    return *AssetPreloadManager::Instance();
}

}

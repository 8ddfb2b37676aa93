/*
 * Fills the maps behind the getters at start-up, one group after another, while the screens'
 * layouts are read alongside. A group that fails to load does not stop the groups after it.
 */
#include "Framework/Runtime/ResourceManagement/AssetPreloadManager.h"

#include "Engine/Assets/AssetSystem.h"
#include "Engine/Assets/Template.h"
#include "Engine/Layouts/LayoutsAhead.h"

namespace Framework::Runtime::inline ResourceManagement
{

// Turns the two callbacks into one awaitable answer, so a failed load gives false instead of
// throwing. Unknown names are dropped by LoadAssets, so true can also mean that only some were
// stored. The map is captured by reference and must outlive the request; the callers pass their
// own members.
template <class T>
Task<bool> AssetPreloadManager::Preload(const Names& names, AssetMap<T>& into)
{
    const Completion<bool> completion;
    const auto onLoaded = [completion, &into](const AssetMap<T>& assets) {
        for (const auto& [name, asset] : assets)
            into.Set(name, asset);
        completion.TrySetResult(true);
    };
    Assets().LoadAssets<T>(names, {this, onLoaded}, {this, [completion] { completion.TrySetResult(false); }});
    return completion.GetTask();
}

Task<> AssetPreloadManager::Startup()
{
    // The screens' layouts are read on a thread of their own meanwhile; their templates are built when they open.
    std::vector<AssetEntry> screens;
    for (const AssetEntry& entry : AssetSystem::Get().Entries())
    {
        // ShopView would pass by its name and ShopViewItem would not.
        if (entry.Kind == Template::Kind && entry.Name.ends_with("View") && !Kit::IsKitFile(entry))
            screens.push_back(entry);
    }
    // Started ahead of the awaits below, so that the reading overlaps with them.
    LayoutsAhead::Get().Start(std::move(screens));

    co_await PreloadShaders({"UIFastOutline", "UIFastOutline_Gray", "UIFastOutline_SoftMask"});
    co_await PreloadMaterials({"UIGrayMaterial", "guidemask"});
    co_await PreloadGameObjects({"UIMask"});
}

Task<> AssetPreloadManager::PreloadShaders(Names shaderNames)
{
    // The fallback runs only when the load failed as a whole.
    if (!co_await Preload(shaderNames, m_shaders))
        PreloadShadersInEditor(shaderNames);
}

Task<> AssetPreloadManager::PreloadMaterials(Names materials)
{
    co_await Preload(materials, m_materials);
}

Task<> AssetPreloadManager::PreloadGameObjects(Names gameObjects)
{
    co_await Preload(gameObjects, m_gameObjects);
}

Task<> AssetPreloadManager::PreloadSprites(Names spriteNames)
{
    co_await Preload(spriteNames, m_sprites);
}

void AssetPreloadManager::PreloadShadersInEditor(const Names& shaderNames)
{
    for (const std::string& name : shaderNames)
    {
        // A shader that is not built in either is skipped. One that is found is stored under its
        // own Name(), which the getter must then be asked for.
        if (const auto shader = Shader::FindBuiltIn(name))
            OnShaderLoaded(shader);
    }
}

}

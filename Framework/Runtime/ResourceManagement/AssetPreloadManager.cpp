#include "Framework/Runtime/ResourceManagement/AssetPreloadManager.h"

#include "Engine/Assets/AssetSystem.h"
#include "Engine/Assets/Template.h"
#include "Engine/Layouts/LayoutsAhead.h"

namespace Framework::Runtime::inline ResourceManagement
{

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
    // The screens' layouts are read on a thread of their own meanwhile, and their templates built while the game
    // goes on starting.
    std::vector<AssetEntry> screens;
    for (const AssetEntry& entry : AssetSystem::Get().Entries())
    {
        if (entry.Kind == Template::Kind && entry.Name.ends_with("View") && !Kit::IsKitFile(entry))
            screens.push_back(entry);
    }
    LayoutsAhead::Get().Start(screens);

    co_await PreloadShaders({"UIFastOutline", "UIFastOutline_Gray", "UIFastOutline_SoftMask"});
    co_await PreloadMaterials({"UIGrayMaterial", "guidemask"});
    co_await PreloadGameObjects({"UIMask"});
    BuildScreensAhead(std::move(screens)).Forget();
}

Task<> AssetPreloadManager::BuildScreensAhead(std::vector<AssetEntry> screens)
{
    constexpr int ScreensPerFrame = 4; // some 3 ms
    int built = 0;
    for (const AssetEntry& screen : screens)
    {
        if (!LayoutsAhead::Get().IsRead(screen) || ++built % ScreensPerFrame == 0)
            co_await WaitUntil([this, &screen] { return IsDestroyed() || LayoutsAhead::Get().IsRead(screen); });
        if (IsDestroyed())
            co_return;
        try
        {
            AssetSystem::Get().LoadAddresses({screen.Address}, AssetType::Of<Template>());
        }
        catch (const std::exception&)
        {
            continue; // its first opening builds it again, and reports the failure where it always has
        }
        if (std::optional<ExpandedLayout> unused = LayoutsAhead::Get().Take(screen)) // its template was there already
            LayoutsAhead::Get().Release(std::move(*unused));
    }
}

Task<> AssetPreloadManager::PreloadShaders(Names shaderNames)
{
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
        if (const auto shader = Shader::FindBuiltIn(name))
            OnShaderLoaded(shader);
    }
}

}

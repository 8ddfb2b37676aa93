#include "Framework/Runtime/ResourceManagement/AssetPreloadManager.h"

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
    co_await PreloadShaders({"UIFastOutline", "UIFastOutline_Gray", "UIFastOutline_SoftMask"});
    co_await PreloadMaterials({"UIGrayMaterial", "guidemask"});
    co_await PreloadGameObjects({"UIMask"});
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

/*
 * Builds and queries the map from short names to asset addresses that the manager's requests go
 * through. Startup fills it from a text asset or, when that load throws, from a scan of the asset
 * folders. Shutdown releases the requests before it clears the map.
 */
#include "Framework/Runtime/ResourceManagement/AssetManager.h"
#include "Engine/Assets/TextAsset.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Tasks/Scheduler.h"
#include "Framework/Runtime/ResourceManagement/ResourceSettings.h"

namespace Framework::Runtime::inline ResourceManagement
{

using Setting::ResourceSettings;

Task<> AssetManager::Startup()
{
    AssetSystem::Get().Initialize();
    co_await LoadAssetMappings();
    Initialized = true;
}

Task<> AssetManager::Shutdown()
{
    UnloadAll();
    m_assetMappings.Clear();
    Initialized = false;
    co_return;
}

Task<> AssetManager::LoadAssetMappings()
{
    try
    {
        // While the map is empty, LoadNames takes a name as the address itself, so this full path
        // can be loaded before there are mappings.
        const auto map = co_await LoadAssetAsync<TextAsset>(ResourceSettings::AssetMappingsFilename);
        m_assetMappings.Clear();
        // Carriage returns become line breaks, so no address keeps one at its end; blank pieces
        // fail the two-part test below.
        for (const std::string& line : Split(Replace(map->Text(), "\r", "\n"), '\n'))
        {
            if (const auto parts = Split(line, '|'); parts.size() == 2)
                m_assetMappings.Set(parts[0], parts[1]);
        }
    }
    catch (const std::exception&)
    {
        LoadAssetMappingsInEditor();
    }
}

void AssetManager::LoadAssetMappingsInEditor()
{
    m_assetMappings.Clear();
    const std::string& root = Engine::Runtime::Current().Settings().InstallFolder;
    for (const std::string& folder : {ResourceSettings::GameAssetsPath, ResourceSettings::FrameworkBasePath})
    {
        for (const std::string& path : Files::ListRecursively(Format("{0}/{1}", root, folder)))
        {
            // The key has neither folder nor extension, so files with the same stem in different
            // folders share one key.
            if (const std::string name = Files::Stem(path); !name.starts_with('.') && !path.ends_with(".meta"))
                m_assetMappings.Set(name, Format("{0}/{1}", folder, path));
        }
    }
}

// An unknown name answers inside the call, a known one later through the scheduler, with the
// result looked up now.
void AssetManager::IsAssetExists(const std::string& assetName, Callback<bool> callback)
{
    const std::string* address = m_assetMappings.Find(assetName);
    if (!address)
    {
        callback(false);
        return;
    }
    Scheduler::Get().Post(std::bind_front(std::move(callback), AssetSystem::Get().FindByAddress(*address) != nullptr));
}

Task<bool> AssetManager::IsAssetExistsAsync(const std::string& assetName)
{
    const Completion<bool> completion;
    // The lambda holds its own copy of the completion, since the callback may run after this
    // method has returned.
    IsAssetExists(assetName, Unowned{[completion](bool exists) { completion.TrySetResult(exists); }});
    return completion.GetTask();
}

}

#pragma once

#include "Engine/Assets/AssetSystem.h"
#include "Engine/Core/Callback.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Waits.h"
#include "Framework/Runtime/GameModule.h"

namespace Framework::Runtime::inline ResourceManagement
{

/// Loaded assets by their own names.
template <class T>
using AssetMap = OrderedMap<std::string, std::shared_ptr<T>>;

template <class T>
using AssetCallback = Callback<const std::string&, std::shared_ptr<T>>;
using InstanceCallback = Callback<const std::string&, Ref<SceneObject>>;
using ErrorCallback = Callback<std::exception_ptr>;

/// Loads assets and instantiates templates by short name. A request answers a task id and holds what it loaded until
/// that id is released. Its outcome arrives in a later completions phase, never inside the call; only a request that
/// cannot start answers InvalidTaskId and fails at once.
class AssetManager : public SingletonGameModule<AssetManager>
{
public:
    static constexpr int InvalidTaskId = -1;

    bool Initialized = false;

    Task<> Startup() override;
    Task<> Shutdown() override;

    template <class T>
    int LoadAsset(const std::string& assetName, AssetCallback<T> callback, ErrorCallback errorCallback = {})
    {
        const auto each = [callback](const Loaded& assets) {
            for (const auto& asset : assets)
                callback(asset->Name(), std::static_pointer_cast<T>(asset));
        };
        return LoadNames({assetName}, AssetType::Of<T>(), each, std::move(errorCallback));
    }

    /// Names that the asset map lacks are dropped, as long as one is left.
    template <class T>
    int LoadAssets(const std::vector<std::string>& assetNames, Callback<const AssetMap<T>&> callback,
                   ErrorCallback errorCallback = {})
    {
        return LoadNames(assetNames, AssetType::Of<T>(), ByName<T>(std::move(callback)), std::move(errorCallback));
    }

    template <class T>
    int LoadAssetsByLabel(const std::string& assetLabel, Callback<const AssetMap<T>&> callback,
                          ErrorCallback errorCallback = {})
    {
        return LoadLabel(assetLabel, AssetType::Of<T>(), ByName<T>(std::move(callback)), std::move(errorCallback));
    }

    /// The awaitable forms give no id: what they load is held until shutdown, so ask once and keep the answer.
    template <class T>
    Task<std::shared_ptr<T>> LoadAssetAsync(std::string assetName)
    {
        const AssetMap<T> assets = co_await LoadAssetsAsync<T>({std::move(assetName)});
        co_return assets.begin()->second;
    }

    template <class T>
    Task<AssetMap<T>> LoadAssetsAsync(const std::vector<std::string>& assetNames)
    {
        const Completion<AssetMap<T>> completion;
        LoadAssets<T>(assetNames, Succeed(completion), Fail(completion));
        return completion.GetTask();
    }

    template <class T>
    Task<AssetMap<T>> LoadAssetsByLabelAsync(const std::string& assetLabel)
    {
        const Completion<AssetMap<T>> completion;
        LoadAssetsByLabel<T>(assetLabel, Succeed(completion), Fail(completion));
        return completion.GetTask();
    }

    /// An unknown name answers InvalidTaskId and nothing else. Without a parent the instance hangs at the scene's top.
    int InstantiateGameObject(const std::string& prefabName, InstanceCallback callback,
                              ErrorCallback errorCallback = {}, const Ref<SceneObject>& parent = {},
                              bool instantiateInWorldSpace = false);

    /// Cancels a pending request, which then fails; releases a finished one, which destroys its instance.
    void UnloadAssetsByTaskId(int taskId);
    void DestroyGameObjectByTaskId(int taskId) { UnloadAssetsByTaskId(taskId); }
    void UnloadAll();

    /// Releases a request whose outcome nobody wants any more. Unlike a cancelled one, it reports nothing.
    void Withdraw(int taskId);

    void IsAssetExists(const std::string& assetName, Callback<bool> callback);
    Task<bool> IsAssetExistsAsync(const std::string& assetName);

    int GenerateTaskId();
    Task<> LoadAssetMappings();
    void LoadAssetMappingsInEditor();
    static bool IsFastMode() { return false; }

    /// The requests that are pending or hold something.
    size_t HoldCount() const { return m_loadingTasks.size() + m_finishedAsyncOperationHandles.size(); }

private:
    using Loaded = AssetSystem::Loaded;
    using LoadedCallback = std::function<void(const Loaded&)>;

    struct OperationHandle
    {
        Loaded Assets;
        Ref<SceneObject> Instance;
    };

    struct LoadingTask
    {
        std::function<OperationHandle()> Load;
        std::function<void(const OperationHandle&)> OnLoaded;
        std::function<void(const std::exception_ptr&)> OnFailed;
    };

    template <class T>
    static LoadedCallback ByName(Callback<const AssetMap<T>&> callback)
    {
        return [callback](const Loaded& assets) {
            AssetMap<T> map;
            for (const auto& asset : assets)
                map.Set(asset->Name(), std::static_pointer_cast<T>(asset));
            callback(map);
        };
    }

    template <class T>
    static Callback<const T&> Succeed(Completion<T> completion)
    {
        return Unowned{[completion](const T& value) { completion.TrySetResult(value); }};
    }

    template <class T>
    static ErrorCallback Fail(Completion<T> completion)
    {
        return Unowned{[completion](const std::exception_ptr& failure) { completion.TrySetException(failure); }};
    }

    int LoadNames(const std::vector<std::string>& names, AssetType type, LoadedCallback callback,
                  ErrorCallback onError);
    int LoadLabel(const std::string& label, AssetType type, LoadedCallback callback, ErrorCallback onError);
    int Start(LoadingTask task);
    void Finish(int taskId);

    int m_taskIdGenerator = 0;
    OrderedMap<std::string, std::string> m_assetMappings;
    OrderedMap<int, LoadingTask> m_loadingTasks;
    OrderedMap<int, OperationHandle> m_finishedAsyncOperationHandles;
};

inline AssetManager& Assets()
{
    return *AssetManager::Instance();
}

}

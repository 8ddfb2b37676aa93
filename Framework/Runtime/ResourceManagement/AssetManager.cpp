/*
 * Runs requests as entries in two tables, so that an id is either pending or finished. Start files
 * a task under a new id and posts Finish, which loads, waits for pictures to be ready, moves the
 * entry to the finished table and calls back. Erasing the id is what withdraws a request, so
 * Finish looks for it again after each step that can run other code.
 */
#include "Framework/Runtime/ResourceManagement/AssetManager.h"

#include "Engine/Assets/Template.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/PictureDecoder.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tasks/Scheduler.h"

namespace Framework::Runtime::inline ResourceManagement
{
namespace
{

/// A picture that is still being decoded would be missing from the frames that show it, while the one it replaces
/// could still be shown: so its request stays pending until then. Every picture is started before any is waited for.
bool CanShowAtOnce(const AssetSystem::Loaded& assets)
{
    bool ready = true;
    for (const auto& asset : assets)
    {
        // Prepare stands left of && so that it still runs once ready is false; the other way
        // round, later pictures would not be started.
        if (const auto* picture = dynamic_cast<const Picture*>(asset.get()))
            ready = PictureDecoder::Get().Prepare(*picture) && ready;
    }
    return ready;
}

}

int AssetManager::InstantiateGameObject(const std::string& prefabName, InstanceCallback callback,
                                        ErrorCallback errorCallback, const Ref<SceneObject>& parent,
                                        bool instantiateInWorldSpace)
{
    const std::string* address = m_assetMappings.Find(prefabName);
    if (!address)
        return InvalidTaskId;

    // The address is copied, because the pointer into the map need not outlast the call while this
    // runs later.
    const auto instantiate = [address = *address, parent, instantiateInWorldSpace] {
        // The parent may have been destroyed between the request and this posted run. That differs
        // from no parent at all, which puts the instance under the scene's root.
        if (parent.IsExpired())
            throw Cancelled();
        const Loaded assets = AssetSystem::Get().LoadAddresses({address}, AssetType::Of<Template>());
        const auto& prefab = static_cast<const Template&>(*assets.front());
        return OperationHandle{assets,
                               prefab.Instantiate(parent ? *parent : Scene::Get().Root(),
                                                  instantiateInWorldSpace ? Keep::ScreenPlace : Keep::LocalPlace)};
    };
    return Start({instantiate, [prefabName, callback](const auto& handle) { callback(prefabName, handle.Instance); },
                  std::move(errorCallback)});
}

void AssetManager::UnloadAssetsByTaskId(int taskId)
{
    // OnFailed is copied into the post because Withdraw erases the task before the post runs. A
    // finished request is not in this table, so it is released without a failure report.
    if (const LoadingTask* task = m_loadingTasks.Find(taskId))
        Scheduler::Get().Post([onFailed = task->OnFailed] { onFailed(std::make_exception_ptr(Cancelled())); });
    Withdraw(taskId);
}

void AssetManager::Withdraw(int taskId)
{
    m_loadingTasks.Erase(taskId);
    if (const OperationHandle* handle = m_finishedAsyncOperationHandles.Find(taskId))
    {
        // The reference is copied out before the entry that holds it goes. The entry goes before
        // the instance is destroyed, so a hook that withdraws the same id again finds nothing.
        const Ref<SceneObject> instance = handle->Instance;
        m_finishedAsyncOperationHandles.Erase(taskId);
        Engine::Destroy(instance);
    }
}

// Pending requests report Cancelled; finished ones are only released.
void AssetManager::UnloadAll()
{
    for (const int taskId : m_loadingTasks.Keys())
        UnloadAssetsByTaskId(taskId);
    for (const int taskId : m_finishedAsyncOperationHandles.Keys())
        UnloadAssetsByTaskId(taskId);
}

int AssetManager::GenerateTaskId()
{
    // The first id is 1. Counting in unsigned lets the id wrap from 2147483647 to -2147483648
    // without signed overflow, and the loop steps over -1, which means no task.
    do
        m_taskIdGenerator = static_cast<int>(static_cast<unsigned>(m_taskIdGenerator) + 1);
    while (m_taskIdGenerator == InvalidTaskId);
    return m_taskIdGenerator;
}

int AssetManager::LoadNames(const std::vector<std::string>& names, AssetType type, LoadedCallback callback,
                            ErrorCallback onError)
{
    // The names are logged together, because the request fails as a whole and not name by name.
    const auto fail = [names, onError](const std::exception_ptr& failure) {
        for (const std::string& name : names)
            Log::Error("Loading " + name + " Failed!");
        onError(failure);
    };

    std::vector<std::string> addresses;
    for (const std::string& name : names)
    {
        // An empty map means that names are addresses already. Otherwise unknown names drop out:
        // with only A mapped, {A, B} loads A alone.
        if (const std::string* address = m_assetMappings.empty() ? &name : m_assetMappings.Find(name))
            addresses.push_back(*address);
    }
    // With a filled map and no address left there is nothing to start, so onError runs inside the
    // call and no id is given out.
    if (addresses.empty() && !m_assetMappings.empty())
    {
        fail(std::make_exception_ptr(InvalidKey(Join(names, ", "))));
        return InvalidTaskId;
    }
    return Start({[addresses, type] { return OperationHandle{AssetSystem::Get().LoadAddresses(addresses, type)}; },
                  [callback = std::move(callback)](const auto& handle) { callback(handle.Assets); }, fail});
}

int AssetManager::LoadLabel(const std::string& label, AssetType type, LoadedCallback callback, ErrorCallback onError)
{
    return Start({[label, type] { return OperationHandle{AssetSystem::Get().LoadLabel(label, type)}; },
                  [callback = std::move(callback)](const auto& handle) { callback(handle.Assets); },
                  std::move(onError)});
}

int AssetManager::Start(LoadingTask task)
{
    const int taskId = GenerateTaskId();
    m_loadingTasks.Set(taskId, std::move(task));
    // Only the id is posted, not the task, so a request withdrawn before its turn is simply not
    // found.
    Scheduler::Get().Post([this, taskId] { Finish(taskId); });
    return taskId;
}

void AssetManager::Finish(int taskId)
{
    if (!m_loadingTasks.Contains(taskId))
        return;
    // A copy, because code that runs during Load may withdraw the request and erase the entry.
    const LoadingTask task = m_loadingTasks.At(taskId);

    OperationHandle handle;
    try
    {
        handle = task.Load();
    }
    catch (const std::exception&)
    {
        // Erase tells whether the request was still pending. One that was cancelled during Load
        // has its failure posted already, and one that was withdrawn must stay silent.
        if (m_loadingTasks.Erase(taskId))
            task.OnFailed(std::current_exception());
        return;
    }

    // A retry runs Load again from the start. Instance requests hold a template and no Picture, so
    // they pass here the first time and build their instance once.
    if (!CanShowAtOnce(handle.Assets))
    {
        Scheduler::Get().Post([this, taskId] { Finish(taskId); });
        return;
    }

    // The new instance's own hooks may have released the request.
    if (!m_loadingTasks.Erase(taskId))
    {
        // This instance did not reach the finished table, so no later release would find and
        // destroy it.
        Engine::Destroy(handle.Instance);
        return;
    }
    // Filed before the callback runs, so that the callback can already release this id. It is
    // given the local handle, which stays valid if the table's entry is erased meanwhile.
    m_finishedAsyncOperationHandles.Set(taskId, handle);
    task.OnLoaded(handle);
}

}

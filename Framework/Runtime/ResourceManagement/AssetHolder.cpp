/*
 * Tracks an object's requests as two task ids, one loading and one held, and hands each id that is
 * displaced to the manager's Withdraw, which drops it without a report.
 */
#include "Framework/Runtime/ResourceManagement/AssetHolder.h"

#include "Engine/Core/Log.h"

namespace Framework::Runtime::inline ResourceManagement
{
namespace
{

void Release(int taskId)
{
    // A holder may be torn down after the manager, when there is no table left to withdraw from.
    if (!AssetManager::Destoryed())
        Assets().Withdraw(taskId);
}

}

void RequestHolder::Await(int taskId)
{
    Release(std::exchange(m_loadingTaskId, taskId));
}

void RequestHolder::Accept(const std::function<void()>& handOver)
{
    // With 3 held and 7 loading, previous becomes 3, held 7 and loading invalid. Both slots are
    // settled before handOver runs, so a callback that starts another request does not withdraw
    // the one being delivered.
    const int previous = std::exchange(m_heldTaskId, std::exchange(m_loadingTaskId, AssetManager::InvalidTaskId));
    Guarded(handOver);
    Release(previous);
}

void RequestHolder::ReleaseAll()
{
    Await(AssetManager::InvalidTaskId);
    Release(std::exchange(m_heldTaskId, AssetManager::InvalidTaskId));
}

void PrefabHolder::InstantiateGameObject(const std::string& prefabName, InstanceCallback callback,
                                         const Ref<SceneObject>& parent, bool instantiateInWorldSpace)
{
    const auto onArrived = [this, callback = std::move(callback)](const std::string& name,
                                                                  const Ref<SceneObject>& instance) {
        Accept([&] { callback(name, instance); });
    };
    Await(Assets().InstantiateGameObject(prefabName, {this, onArrived}, {}, parent, instantiateInWorldSpace));
}

}

#pragma once

#include "Framework/Runtime/ResourceManagement/AssetManager.h"

namespace Framework::Runtime::inline ResourceManagement
{

/// Holds one request's result for its object. The old one stays until the new one has been handed over, and a request
/// that is overtaken never answers.
class RequestHolder : public Component
{
protected:
    /// Withdraws the pending request, if there is one, in favour of `taskId`.
    void Await(int taskId);

    /// Takes the pending request as the one that is held, runs `handOver`, and releases the one held before.
    void Accept(const std::function<void()>& handOver);
    void ReleaseAll();

private:
    void OnDestroyed() override { ReleaseAll(); }

    int m_loadingTaskId = AssetManager::InvalidTaskId;
    int m_heldTaskId = AssetManager::InvalidTaskId;
};

/// The asset that an object shows.
class AssetHolder : public RequestHolder
{
public:
    /// Answers false when it served the held asset inside the call, true when it started a load.
    template <class T>
    bool LoadAsset(const std::string& assetName, AssetCallback<T> callback)
    {
        if (m_loadedAsset && assetName == m_loadedAssetName)
        {
            Await(AssetManager::InvalidTaskId);
            callback(assetName, std::dynamic_pointer_cast<T>(m_loadedAsset));
            return false;
        }
        const auto onLoaded = [this, assetName, callback](const std::string& name, const std::shared_ptr<T>& asset) {
            m_loadedAssetName = assetName;
            m_loadedAsset = asset;
            Accept([&] { callback(name, asset); });
        };
        Await(Assets().LoadAsset<T>(assetName, {this, onLoaded}));
        return true;
    }

    void UnloadAsset() { ReleaseAll(); }

private:
    std::string m_loadedAssetName;
    std::shared_ptr<Asset> m_loadedAsset;
};

/// One instance of a template, which ends with the holder.
class PrefabHolder : public RequestHolder
{
public:
    void InstantiateGameObject(const std::string& prefabName, InstanceCallback callback, const Ref<SceneObject>& parent,
                               bool instantiateInWorldSpace = false);
    void DestroyGameObject() { ReleaseAll(); }
};

}

/*
 * Loads a rig's template when a record names a new one, and starts the animation when the instance
 * arrives.
 */
#include "Framework/Runtime/UI/BindableComponents/UIBindableRig.h"

#include "Framework/Runtime/Extensions/RigExtensions.h"
#include "Framework/Runtime/ResourceManagement/AssetHolder.h"

#include <algorithm>

namespace Framework::Runtime::inline UI
{

void UIBindableRig::Apply(const Data& data)
{
    // Kept even if nothing is loaded below, because OnInstantiated reads the latest record.
    m_data = data;
    ApplyActive(data->Active);
    if (data->Active == false || !data->AssetName || data->AssetName == m_assetName)
        return;
    // Remembered before the instance arrives, so that a second record with this name does not ask
    // for it again.
    m_assetName = data->AssetName;
    m_gameObject->GetOrAddComponent<PrefabHolder>().InstantiateGameObject(
        *m_assetName, {this, &UIBindableRig::OnInstantiated}, m_gameObject);
}

void UIBindableRig::OnInstantiated(const std::string& /*assetName*/, const Ref<SceneObject>& instance)
{
    instance->SetScale(1);
    instance->SetLocalPosition({0, 0});
    instance->SetRotation(0);

    // An actor's first rig is its shadow: take the first that knows the animation, if one does.
    const auto graphics = instance->GetComponentsInChildren<RigGraphic>(Inactive::Include);
    const auto able = std::ranges::find_if(graphics, [this](const Ref<RigGraphic>& graphic) {
        return graphic->GetRig() && graphic->GetRig()->FindAnimation(m_data->AnimationName);
    });
    // With a shadow and a body of which only the body knows the animation, the body plays it. An
    // instance without rigs plays nothing.
    if (!graphics.empty())
        RigExtensions::PlayAnimation(able == graphics.end() ? *graphics.front() : **able, m_data->AnimationName,
                                     m_data->Loop == true);
}

}

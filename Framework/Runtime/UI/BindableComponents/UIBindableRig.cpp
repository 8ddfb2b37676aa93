#include "Framework/Runtime/UI/BindableComponents/UIBindableRig.h"

#include "Framework/Runtime/Extensions/RigExtensions.h"
#include "Framework/Runtime/ResourceManagement/AssetHolder.h"

namespace Framework::Runtime::inline UI
{

void UIBindableRig::Apply(const Data& data)
{
    m_data = data;
    ApplyActive(data->Active);
    if (data->Active == false || !data->AssetName || data->AssetName == m_assetName)
        return;
    m_assetName = data->AssetName;
    m_gameObject->GetOrAddComponent<PrefabHolder>().InstantiateGameObject(
        *m_assetName, {this, &UIBindableRig::OnInstantiated}, m_gameObject);
}

void UIBindableRig::OnInstantiated(const std::string& /*assetName*/, const Ref<SceneObject>& instance)
{
    instance->SetScale(1);
    instance->SetLocalPosition({0, 0});
    instance->SetRotation(0);
    if (const auto graphic = instance->GetComponentInChildren<RigGraphic>(Inactive::Include))
        RigExtensions::PlayAnimation(*graphic, m_data->AnimationName, m_data->Loop == true);
}

}

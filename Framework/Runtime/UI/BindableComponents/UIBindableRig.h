#pragma once

#include "Framework/Runtime/UI/BindableComponents/ControlData.h"
#include "Framework/Runtime/UI/BindableComponents/UIBindableComponent.h"

namespace Framework::Runtime::inline UI
{

/// Puts an instance of a rig's template on its object. The record that is the latest when the instance arrives
/// decides the animation.
class UIBindableRig : public UIBindableControl<SceneObject, UIBindableRigData>
{
    using UIBindableControl::UIBindableControl;
    void Apply(const Data& data) override;
    void OnInstantiated(const std::string& assetName, const Ref<SceneObject>& instance);

    std::optional<std::string> m_assetName;
    Data m_data;
};

}

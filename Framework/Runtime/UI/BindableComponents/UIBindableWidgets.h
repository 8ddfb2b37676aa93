/*
 * Pairs kinds of control with the record type that fills each. The classes pass both types to
 * UIBindableControl, take over its constructors and supply only Apply, which carries one record to
 * the control.
 */
#pragma once

#include "Framework/Runtime/UI/BindableComponents/ControlData.h"
#include "Framework/Runtime/UI/BindableComponents/UIBindableComponent.h"
#include "Framework/Runtime/UI/Components/UIButton.h"
#include "Framework/Runtime/UI/Components/UISlider.h"
#include "Framework/Runtime/UI/Components/UIText.h"
#include "Framework/Runtime/UI/Components/UIToggleGroup.h"

/// The nodes that remember nothing from one record to the next.
namespace Framework::Runtime::inline UI
{

class UIBindableText : public UIBindableControl<UIText, UIBindableTextData>
{
    using UIBindableControl::UIBindableControl;
    void Apply(const Data& data) override;
};

class UIBindableButton : public UIBindableControl<UIButton, UIBindableButtonData>
{
    using UIBindableControl::UIBindableControl;
    void Apply(const Data& data) override;
};

class UIBindableSlider : public UIBindableControl<UISlider, UIBindableSliderData>
{
    using UIBindableControl::UIBindableControl;
    void Apply(const Data& data) override;
};

// Its control is the scene object itself, not a component on it.
class UIBindableObject : public UIBindableControl<SceneObject, UIBindableObjectData>
{
    using UIBindableControl::UIBindableControl;
    // Active is the one field carried over, since a bare object has no content to fill.
    void Apply(const Data& data) override { ApplyActive(data->Active); }
};

/// Its children get their records even while it is hidden.
class UIBindablePanel : public UIBindableControl<SceneObject, UIBindablePanelData>
{
    using UIBindableControl::UIBindableControl;
    void Apply(const Data& data) override;
};

class UIBindableToggleGroup : public UIBindableControl<UIToggleGroup, UIBindableToggleGroupData>
{
    using UIBindableControl::UIBindableControl;
    // The group gets the whole record, selected index and per-toggle lists together, and applies
    // them itself.
    void Apply(const Data& data) override { m_control->Refresh(data); }
};

}

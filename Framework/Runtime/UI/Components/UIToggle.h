/*
 * Declares a tab that knows its group and its number there: the group drives the tab's look, and
 * the tab reports taps back with that number.
 */
#pragma once

#include "Engine/Input/PointerEvents.h"
#include "Framework/Runtime/UI/Components/UIContainer.h"

namespace Framework::Runtime::inline UI
{

class UIImage;
class UIToggleGroup;

/// One tab of a UIToggleGroup. Each of its parts is optional.
class UIToggle : public UIContainer, public IClickHandler
{
public:
    void SetParent(UIToggleGroup& toggleGroup, int index);

    void ToggleOn() { Select(true); }
    void ToggleOff() { Select(false); }
    void RedActive(bool active);
    void LockActive(bool active);
    void SetGray(bool isGray);

    void OnPointerClick(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    void Select(bool selected);

    Ref<SceneObject> m_disabled;
    Ref<SceneObject> m_enabled;
    Ref<SceneObject> m_red;
    std::vector<Ref<UIImage>> m_targetImgs;
    Ref<SceneObject> m_lock;
    // Counts toggles, not children, so a child without a toggle takes no number.
    int m_index = 0;
    // Empty until SetParent.
    Ref<UIToggleGroup> m_parent;
};

}

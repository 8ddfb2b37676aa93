/*
 * Turns a tab's state into shown and hidden parts, and passes a tap on to the group, which decides
 * what comes of it. A tap changes nothing here by itself: the group answers through ToggleOn and
 * ToggleOff.
 */
#include "Framework/Runtime/UI/Components/UIToggle.h"

#include "Engine/Scene/Fields.h"
#include "Framework/Runtime/UI/Components/UIImage.h"
#include "Framework/Runtime/UI/Components/UIToggleGroup.h"

namespace Framework::Runtime::inline UI
{
namespace
{

void Show(const Ref<SceneObject>& part, bool shown)
{
    if (part)
        part->SetActive(shown);
}

}

DORVO_COMPONENT(UIToggle);

void UIToggle::Describe(Fields& fields)
{
    fields("disabled", m_disabled)("enabled", m_enabled)("red", m_red)("targetImgs", m_targetImgs)("lock", m_lock);
}

void UIToggle::SetParent(UIToggleGroup& toggleGroup, int index)
{
    CacheComponent();
    m_parent = toggleGroup;
    m_index = index;
}

void UIToggle::Select(bool selected)
{
    Show(m_enabled, selected);
    Show(m_disabled, !selected);
}

void UIToggle::RedActive(bool active)
{
    Show(m_red, active);
}

void UIToggle::LockActive(bool active)
{
    Show(m_lock, active);
}

void UIToggle::SetGray(bool isGray)
{
    for (const Ref<UIImage>& image : m_targetImgs)
    {
        // An entry without an image is skipped, so the others still change.
        if (image)
            image->SetGray(isGray);
    }
}

void UIToggle::OnPointerClick(const PointerEvent& /*event*/)
{
    // Until a group has called SetParent, taps are ignored.
    if (m_parent)
        m_parent->OnChildClicked(m_index);
}

}

/*
 * Sets a slider's value and lets the sign of that value decide whether its object is active.
 */
#include "Framework/Runtime/UI/Components/UISlider.h"

namespace Framework::Runtime::inline UI
{

DORVO_COMPONENT(UISlider);

void UISlider::SetValue(float value)
{
    if (value == Value() && !m_hiddenByValue)
        return;
    m_hiddenByValue = value < 0;
    Node().SetActive(!m_hiddenByValue);
    Slider::SetValue(value);
}

}

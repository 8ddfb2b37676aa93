#include "Framework/Runtime/UI/Components/UISlider.h"

namespace Framework::Runtime::inline UI
{

DORVO_COMPONENT(UISlider);

void UISlider::SetValue(float value)
{
    if (value == Value())
        return;
    Node().SetActive(!(value < 0));
    Slider::SetValue(value);
}

}

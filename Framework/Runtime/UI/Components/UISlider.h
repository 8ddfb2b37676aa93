#pragma once

#include "Engine/UI/Controls/Slider.h"
#include "Framework/Runtime/Namespaces.h"

namespace Framework::Runtime::inline UI
{

class UISlider : public Slider
{
public:
    /// A new value below 0 hides it, and any other new one shows it; so does the least value after a hiding one,
    /// which the slider itself held at that least.
    void SetValue(float value);

private:
    bool m_hiddenByValue = false;
};

}

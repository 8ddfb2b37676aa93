#pragma once

#include "Engine/UI/Controls/Slider.h"
#include "Framework/Runtime/Namespaces.h"

namespace Framework::Runtime::inline UI
{

class UISlider : public Slider
{
public:
    /// A new value below 0 hides it, and any other new one shows it.
    void SetValue(float value);
};

}

#pragma once

#include "Engine/UI/Graphics/DrawOrder.h"

namespace Engine
{

/// Keeps the drawing and the touches of its object, and of those below it, inside the object's box on the screen.
class RectMask : public CanvasElement
{
public:
    void Apply(DrawState& state) const override;
};

}

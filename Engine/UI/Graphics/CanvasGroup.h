#pragma once

#include "Engine/UI/Graphics/DrawOrder.h"

namespace Engine
{

/// Fades its object and those below it, without rebuilding a mesh.
class CanvasGroup : public CanvasElement
{
public:
    float Alpha = 1;

    /// False lets touches pass through the whole group.
    bool TakesTouches = true;

    void Describe(Fields& fields) override;
    void Apply(DrawState& state) const override;
};

}

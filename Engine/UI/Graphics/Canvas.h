#pragma once

#include "Engine/UI/Graphics/DrawOrder.h"

namespace Engine
{

/// Lifts its object and those below it out of the tree's order: a higher sorting order is drawn, and touched, in
/// front of every lower one. The scene's own is 0.
class Canvas : public CanvasElement
{
public:
    bool OverrideSorting = true;
    int SortingOrder = 0;

    void Describe(Fields& fields) override;
    void Apply(DrawState& state) const override;
};

}

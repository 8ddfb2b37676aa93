/*
 * Replaces the inherited sorting order instead of adding to it, so the innermost overriding canvas
 * decides.
 */
#include "Engine/UI/Graphics/Canvas.h"

namespace Engine
{

DORVO_COMPONENT(Canvas);

void Canvas::Describe(Fields& fields)
{
    fields("overrideSorting", OverrideSorting)("sortingOrder", SortingOrder);
}

void Canvas::Apply(DrawState& state) const
{
    if (OverrideSorting)
        state.SortingOrder = SortingOrder;
}

}

/*
 * Intersects the incoming clip with the object's box, so nested masks can shrink it but not widen
 * it.
 */
#include "Engine/UI/Graphics/RectMask.h"

namespace Engine
{

DORVO_COMPONENT(RectMask);

void RectMask::Apply(DrawState& state) const
{
    state.Clip = state.Clip.Intersection(state.ToScreen * Node().LocalRect());
}

}

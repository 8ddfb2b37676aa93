#include "Engine/UI/Graphics/CanvasGroup.h"

#include <algorithm>

namespace Engine
{

DORVO_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& fields)
{
    fields("alpha", Alpha)("takesTouches", TakesTouches);
}

void CanvasGroup::Apply(DrawState& state) const
{
    // Nested groups multiply: 0.5 inside 0.5 shows 0.25.
    state.Alpha *= std::clamp(Alpha, 0.F, 1.F);
    // One group that refuses touches refuses them for everything below.
    state.TakesTouches &= TakesTouches;
}

}

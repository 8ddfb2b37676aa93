/*
 * Flattens the active scene tree into a list of graphics, each with the state gathered on the way
 * down from the root. Drawing order and touch search use this same list, one from back to front
 * and the other in reverse, so what looks frontmost is also touched first. The list is built anew
 * on each call.
 */
#include "Engine/UI/Graphics/DrawOrder.h"

#include "Engine/Scene/Scene.h"
#include "Engine/UI/Graphics/Graphic.h"

#include <algorithm>

namespace Engine
{
namespace
{

// The state is passed by value, so changes made here reach the children but not the siblings.
void Collect(const SceneObject& node, DrawState state, std::vector<PlacedGraphic>& graphics)
{
    state.ToScreen = state.ToScreen * node.LocalToParent();
    const size_t first = graphics.size();
    for (Component* component : node.Components())
    {
        auto* element = component->IsRunning() ? ComponentCast<CanvasElement>(component) : nullptr;
        if (!element)
            continue;
        element->Apply(state);
        if (Graphic* graphic = element->AsGraphic())
            graphics.push_back({graphic, {}, graphics.size()});
    }
    // States are filled in only after every component has applied, so a group placed after a
    // graphic on the same object still fades it.
    for (size_t i = first; i < graphics.size(); ++i)
        graphics[i].State = state;

    for (const SceneObject* child : node.Children())
    {
        if (child->IsActive())
            Collect(*child, state, graphics);
    }
}

bool IsHit(const PlacedGraphic& graphic, Vec2 point)
{
    const DrawState& state = graphic.State;
    const Rect rect = graphic.Shown->Node().LocalRect();
    // The test for an empty rectangle comes before Inverse, since an object scaled to 0 has no
    // inverse.
    return graphic.Shown->TouchTarget && state.TakesTouches && state.Clip.Contains(point) &&
           !(state.ToScreen * rect).IsEmpty() && rect.Contains(state.ToScreen.Inverse() * point);
}

}

std::vector<PlacedGraphic> GraphicsInDrawOrder()
{
    std::vector<PlacedGraphic> graphics;
    Collect(Scene::Get().Root(), {}, graphics);
    const auto order = [](const PlacedGraphic& graphic) {
        return std::pair(graphic.State.SortingOrder, graphic.TreeIndex);
    };
    // Tree indices are unique, so no two entries tie and an unstable sort is enough.
    if (!std::ranges::is_sorted(graphics, {}, order))
        std::ranges::sort(graphics, {}, order);
    return graphics;
}

Ref<Graphic> TouchTargetAt(Vec2 point)
{
    const std::vector<PlacedGraphic> graphics = GraphicsInDrawOrder();
    const auto hit = std::find_if(graphics.rbegin(), graphics.rend(),
                                  [point](const auto& graphic) { return IsHit(graphic, point); });
    return hit == graphics.rend() ? nullptr : hit->Shown;
}

}

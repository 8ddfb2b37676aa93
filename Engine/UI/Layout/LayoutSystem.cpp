/*
 * Gathers requests for layout and carries them out together in the layout phase. A request climbs
 * from the object to the topmost one whose groups it can affect, and that whole subtree is
 * rebuilt. RebuildLayout skips the queue and does the same work at once.
 */
#include "Engine/UI/Layout/LayoutSystem.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Service.h"
#include "Engine/UI/Layout/LayoutGroup.h"

#include <algorithm>

namespace Engine
{
namespace
{

class LayoutSystem : public Service<LayoutSystem>
{
public:
    LayoutSystem()
    {
        RunIn(Phase::Layout, [this] { RebuildRequested(); });
    }

    void Request(SceneObject& top)
    {
        // Controllers resize objects while they work, and those changes ask for layout again.
        // Requests from inside the subtree under way are dropped, or a rebuild would keep
        // requesting itself.
        const bool isUnderWay = m_rebuilding && top.IsAtOrBelow(*m_rebuilding);
        if (!isUnderWay && std::ranges::find(m_requested, &top, &Ref<SceneObject>::Get) == m_requested.end())
            m_requested.emplace_back(top);
    }

    void Rebuild(SceneObject& top)
    {
        // Rebuilds can nest, so the outer one is remembered and put back at the end. That happens
        // outside the guard, so a controller that throws does not leave the marker behind.
        const Ref<SceneObject> outer = std::exchange(m_rebuilding, top);
        std::vector<LayoutController*> controllers; // Parents before their children.
        Collect(top, controllers);
        Guarded([&] {
            for (const Axis axis : {AxisX, AxisY})
            {
                // The reversed list measures children before their parents, so a parent can add up
                // finished sizes. Arranging then runs forward, so a child acts on the size that
                // its parent has just given it.
                std::for_each(controllers.rbegin(), controllers.rend(), [axis](auto* each) { each->Measure(axis); });
                std::ranges::for_each(controllers, [axis](auto* each) { each->Arrange(axis); });
            }
        });
        m_rebuilding = outer;
    }

private:
    // Adds an object's controllers before those of its children, the order that Rebuild relies on.
    // A hidden child is left out with everything below it.
    static void Collect(const SceneObject& node, std::vector<LayoutController*>& controllers)
    {
        for (Component* component : node.Components())
        {
            if (auto* controller = ComponentCast<LayoutController>(component); controller && controller->IsEnabled())
                controllers.push_back(controller);
        }
        for (const SceneObject* child : node.Children())
        {
            if (child->IsActive())
                Collect(*child, controllers);
        }
    }

    void RebuildRequested()
    {
        // A rebuild may ask for others; what has not settled after a few rounds waits for the next frame.
        for (int round = 0; round < 4 && !m_requested.empty(); ++round)
        {
            // The list is emptied before the loop, since a rebuild may add to it; what is added is
            // handled in the next round.
            for (const Ref<SceneObject>& top : std::exchange(m_requested, {}))
            {
                // The object may have gone or been hidden since it asked.
                if (top && top->IsActiveInHierarchy())
                    Rebuild(*top);
            }
        }
    }

    std::vector<Ref<SceneObject>> m_requested;
    Ref<SceneObject> m_rebuilding;
};

}

void RequestLayout(SceneObject& node)
{
    if (!node.IsActiveInHierarchy() || !node.FindComponent<LayoutController>())
        return;
    SceneObject* top = &node;
    // A child's new size can move its siblings and change the length of the group around it, so
    // the climb goes on for as long as the parent has a group.
    while (top->Parent() && top->Parent()->FindComponent<LayoutGroup>())
        top = top->Parent().Get();
    LayoutSystem::Get().Request(*top);
}

void RebuildLayout(SceneObject& node)
{
    LayoutSystem::Get().Rebuild(node);
}

Vec2 PreferredSize(SceneObject& node)
{
    RebuildLayout(node);
    return node.Size();
}

void LayoutController::SetLength(SceneObject& node, Axis axis, float length)
{
    const Vec2 parentSize = node.Parent() ? node.Parent()->Size() : Vec2(0, 0);
    Vec2 delta = node.SizeDelta();
    // A size is the delta plus the parent's size times the span of the anchors. For a length of
    // 120 in a parent 200 wide, with anchors at 0.25 and 0.75, the delta is 120 - 100 = 20.
    // Without a parent the delta is the length.
    delta[axis] = length - parentSize[axis] * (node.AnchorMax() - node.AnchorMin())[axis];
    node.SetSizeDelta(delta);
}

}

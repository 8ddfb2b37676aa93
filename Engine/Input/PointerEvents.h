#pragma once

#include "Engine/Scene/SceneObject.h"

/// A component takes pointer events by deriving from these. An event goes to the nearest object, from the touched one
/// upward, that has a running component of the kind, and there to every such component.
namespace Engine
{

enum class PointerButton
{
    Left,
    Right,
    Middle
};

/// Positions are in screen units.
struct PointerEvent
{
    PointerButton Button = PointerButton::Left;
    Vec2 Position{0, 0};
    Vec2 PressPosition{0, 0};

    /// The pointer's last step; for the wheel, its notches, with y positive away from the player.
    Vec2 Delta{0, 0};
};

class IPressHandler
{
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;

    /// Follows every down, wherever the pointer is: at the release, when a drag elsewhere takes the press over, or
    /// once the object is hidden.
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class IClickHandler
{
public:
    virtual ~IClickHandler() = default;

    /// After the up, when the pointer is still over this object and has dragged nothing.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IHoverHandler
{
public:
    virtual ~IHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class IDragHandler
{
public:
    virtual ~IDragHandler() = default;

    /// False leaves a drag that sets out this way to a handler further up, if one wants it: a row of cards in a list.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }

    /// A press that may become a drag.
    virtual void OnInitialPress(const PointerEvent& /*event*/) {}

    /// Comes before the up of a button that the drag began on, and the end after it.
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class IScrollHandler
{
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// The object at or above `node` that would get a Handler's events; empty when there is none.
template <class Handler>
Ref<SceneObject> FindHandler(Ref<SceneObject> node)
{
    for (; node; node = node->Parent())
    {
        for (Component* component : node->Components())
        {
            if (component->IsRunning() && ComponentCast<Handler>(component))
                return node;
        }
    }
    return nullptr;
}

inline bool HandlesDrags(SceneObject& node)
{
    return FindHandler<IDragHandler>(node).Get() == &node;
}

}

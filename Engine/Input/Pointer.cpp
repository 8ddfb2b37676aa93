/*
 * Turns movement, buttons and scrolling into hover, press, click and drag calls on scene objects.
 * Press notes who would take a press, a click and a drag; Move turns the noted drag into a real
 * one past the threshold, and Release ends what is left. A reference is cleared before its ending
 * call is sent, so a handler that comes back here cannot cause a second one.
 */
#include "Engine/Input/Pointer.h"

#include "Engine/Core/Log.h"
#include "Engine/UI/Graphics/Graphic.h"

namespace Engine
{
namespace
{

template <class Handler>
void Send(const Ref<SceneObject>& node, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event)
{
    for (Component* component : node ? node->Components() : std::vector<Component*>())
    {
        // Tested anew for each component, as the hook of an earlier one may have disabled or
        // destroyed it.
        if (auto* handler = ComponentCast<Handler>(component);
            handler && component->IsEnabled() && !component->IsDestroyed())
            Guarded([&] { (handler->*hook)(event); });
    }
}

/// The nearest that wants the drag; `nearest` when none does.
Ref<SceneObject> ChooseDragged(const Ref<SceneObject>& nearest, Vec2 direction)
{
    // Climbs past handlers that decline the direction, so an inner list that wants only sideways
    // drags can leave an upward one to a list around it.
    for (auto node = nearest; node; node = FindHandler<IDragHandler>(node->Parent()))
    {
        if (const auto* handler = node->FindComponent<IDragHandler>(); handler && handler->WantsDrag(direction))
            return node;
    }
    return nearest;
}

bool IsHidden(const Ref<SceneObject>& node)
{
    return node && !node->IsActiveInHierarchy();
}

}

Ref<SceneObject> Pointer::Touched() const
{
    const Ref<Graphic> target = TouchTargetAt(m_event.Position);
    return target ? &target->Node() : nullptr;
}

void Pointer::Move(Vec2 position)
{
    // The exchange stores the new position and returns the old: from (10, 5) to (14, 5) the delta
    // is (4, 0).
    m_event.Delta = position - std::exchange(m_event.Position, position);
    Hover(Touched());
    // Measured from the press and not from the last move, so slow movement adds up.
    if (m_draggable && Length(position - m_event.PressPosition) > DragThreshold)
        BeginDrag();
    Send(m_dragged, &IDragHandler::OnDrag, m_event);
}

void Pointer::Press(PointerButton button)
{
    // A second button stops here, before it can replace the Button that Release compares with.
    if (std::exchange(m_isDown, true))
        return;
    m_event.Button = button;
    m_event.PressPosition = m_event.Position;

    const Ref<SceneObject> touched = Touched();
    Hover(touched);
    m_pressed = FindHandler<IPressHandler>(touched);
    m_clickable = FindHandler<IClickHandler>(touched);
    m_draggable = FindHandler<IDragHandler>(touched);
    Send(m_pressed, &IPressHandler::OnPointerDown, m_event);
    Send(m_draggable, &IDragHandler::OnInitialPress, m_event);
}

void Pointer::Release(PointerButton button)
{
    if (button != m_event.Button || !std::exchange(m_isDown, false))
        return;

    // Decided before the up, whose handler may move or cover the object.
    const Ref<SceneObject> clickable = std::exchange(m_clickable, {});
    const bool isClick = clickable && clickable == FindHandler<IClickHandler>(Touched());
    // Otherwise a later Move, with no button down, could still begin a drag.
    m_draggable = nullptr;
    EndPress();
    // The up handler may have hidden the object, which then gets no click.
    if (isClick && !IsHidden(clickable))
        Send(clickable, &IClickHandler::OnPointerClick, m_event);
    EndDrag();
}

void Pointer::Scroll(Vec2 notches)
{
    // A copy, so the notches do not overwrite the pointer's own delta.
    PointerEvent event = m_event;
    event.Delta = notches;
    Send(FindHandler<IScrollHandler>(Touched()), &IScrollHandler::OnScroll, event);
}

void Pointer::LetGoOfHidden()
{
    if (IsHidden(m_clickable))
        m_clickable = nullptr;
    if (IsHidden(m_draggable))
        m_draggable = nullptr;
    // The click and drag candidates above are just forgotten, but these two have had a down or a
    // begin and are owed the matching end.
    if (IsHidden(m_pressed))
        EndPress();
    if (IsHidden(m_dragged))
        EndDrag();
}

void Pointer::Hover(const Ref<SceneObject>& touched)
{
    const Ref<SceneObject> hovered = FindHandler<IHoverHandler>(touched);
    if (hovered == m_hovered)
        return;
    Send(std::exchange(m_hovered, hovered), &IHoverHandler::OnPointerExit, m_event);
    Send(hovered, &IHoverHandler::OnPointerEnter, m_event);
}

void Pointer::BeginDrag()
{
    m_dragged = ChooseDragged(std::exchange(m_draggable, {}), m_event.Position - m_event.PressPosition);
    // Once a drag begins, the release is no click, even back over the same object.
    m_clickable = nullptr;
    Send(m_dragged, &IDragHandler::OnBeginDrag, m_event);
    // An object both pressed and dragged stays pressed until the release; another gets its up now.
    if (m_pressed != m_dragged)
        EndPress();
}

void Pointer::EndPress()
{
    Send(std::exchange(m_pressed, {}), &IPressHandler::OnPointerUp, m_event);
}

void Pointer::EndDrag()
{
    Send(std::exchange(m_dragged, {}), &IDragHandler::OnEndDrag, m_event);
}

}

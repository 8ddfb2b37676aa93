#pragma once

#include "Engine/Input/PointerEvents.h"

namespace Engine
{

/// Turns the moves and presses of the one pointer into events.
class Pointer
{
public:
    /// How far a press may wander before it is a drag.
    static constexpr float DragThreshold = 14;

    /// The object under it that takes touches; empty when there is none.
    Ref<SceneObject> Touched() const;

    void Move(Vec2 position);
    void Press(PointerButton button);
    void Release(PointerButton button);
    void Scroll(Vec2 notches);

    /// Ends the press and the drag of objects that have been hidden.
    void LetGoOfHidden();

private:
    void Hover(const Ref<SceneObject>& touched);
    void BeginDrag();
    void EndPress();
    void EndDrag();

    PointerEvent m_event;
    Ref<SceneObject> m_hovered;
    Ref<SceneObject> m_pressed;
    Ref<SceneObject> m_clickable;
    Ref<SceneObject> m_draggable;
    Ref<SceneObject> m_dragged;
    bool m_isDown = false;
};

}

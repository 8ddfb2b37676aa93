#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tween.h"

/// Tweens of a scene object's place. The object owns them.
namespace Engine
{

enum class Turn
{
    Shortest,
    Exact, ///< By the whole difference, which may be more than 360 degrees.
};

Tween TweenLocalMove(SceneObject& node, Vec2 end, double seconds);
Tween TweenLocalMoveX(SceneObject& node, float end, double seconds);
Tween TweenLocalMoveY(SceneObject& node, float end, double seconds);
Tween TweenAnchoredMove(SceneObject& node, Vec2 end, double seconds);
Tween TweenWorldMove(SceneObject& node, Vec2 end, double seconds);
Tween TweenSizeDelta(SceneObject& node, Vec2 end, double seconds);
Tween TweenScale(SceneObject& node, Vec2 end, double seconds);
Tween TweenRotation(SceneObject& node, float endDegrees, double seconds, Turn turn = Turn::Shortest);

/// From where it is through the points, in straight lines at an even speed.
Tween TweenLocalPath(SceneObject& node, std::vector<Vec2> points, double seconds);
Tween TweenWorldPath(SceneObject& node, std::vector<Vec2> points, double seconds);

/// Any property with a getter and a setter: `TweenProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0, 1)`.
template <class Owner, class Class, class T>
Tween TweenProperty(Owner& owner, T (Class::*get)() const, void (Class::*set)(std::type_identity_t<T>),
                    std::type_identity_t<T> end, double seconds)
{
    return Tween::To(owner, std::bind_front(get, &owner), std::bind_front(set, &owner), end, seconds);
}

}

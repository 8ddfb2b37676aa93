#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tween.h"
#include "Framework/Runtime/Namespaces.h"
#include "Framework/Runtime/UI/UIEnums.h"

namespace Framework::Runtime::inline UI
{

/// Plays a view's open and close animations. They run on real time, so that a paused game cannot hold up the views.
class UIAnimator : public Component
{
public:
    /// Starts from where the object stood at the first call, fully opaque. `None` calls back inside the call, and so
    /// does an animation that cannot play, after logging why.
    void DoAnimation(UIAnimationType animationType, Action callback);

private:
    void Reset();

    /// The tween whose end is the animation's; an empty one when there is nothing to wait for.
    Tween Start(UIAnimationType animationType);
    Tween MoveIn(Vec2 direction);
    Tween MoveOut(Vec2 direction);
    Tween Scale(float from, float to, double duration);
    Tween Fade(float from, float to, double duration);

    std::optional<Vec2> m_basePosition;
};

}

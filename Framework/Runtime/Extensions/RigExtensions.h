#pragma once

#include "Engine/Animation/RigGraphic.h"
#include "Engine/Tween/Tween.h"
#include "Framework/Runtime/Namespaces.h"

/// How the game plays its rigs.
namespace Framework::Runtime::inline Extensions::RigExtensions
{

/// Seconds; 0 for an unknown name.
float GetAnimationDuration(const RigGraphic& graphic, std::string_view animationName);

/// Starts it from the set-up pose, or the rig's first animation when the name is unknown; null when it has none at all.
///
/// Unless it loops, `onFinished` is called once, at the next completion of an animation of that name. An interrupted
/// play therefore still waits for a later one: RigGraphic::ClearListeners drops it.
const RigAnimation* PlayAnimation(RigGraphic& graphic, std::string_view animationName, bool loop,
                                  Action onFinished = {});

/// As PlayAnimation; unless it loops, `action` hears the name of every event until `onFinish` is due. A loop on a
/// graphic without a rig calls `onFinish` at once.
void PlayAnimationEx(RigGraphic& graphic, std::string_view animName, bool loop,
                     Callback<const std::string&> action = {}, Action onFinish = {});

/// Tints it for a moment. Killing the tween keeps the tint.
Tween PlayColorFlicker(RigGraphic& graphic, Color color);

void RigResetPose(RigGraphic& graphic);

}

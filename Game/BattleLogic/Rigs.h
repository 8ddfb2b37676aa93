#pragma once

#include "Framework/Runtime/Extensions/RigExtensions.h"
#include "Game/Namespaces.h"

/// In a fight animations are cut off all the time, and whoever waited for one must not hear of the next.
namespace Game::inline BattleLogic
{

inline void PlayOnce(RigGraphic& rig, std::string_view animation, Action onComplete = {},
                     Callback<const std::string&> onEvent = {})
{
    rig.ClearListeners();
    RigExtensions::PlayAnimationEx(rig, animation, false, std::move(onEvent), std::move(onComplete));
}

inline void PlayLoop(RigGraphic& rig, std::string_view animation)
{
    rig.ClearListeners();
    RigExtensions::PlayAnimation(rig, animation, true);
}

}

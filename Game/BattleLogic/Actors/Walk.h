#pragma once

#include "Engine/Tween/SceneTweens.h"
#include "Game/Namespaces.h"

namespace Game::inline BattleLogic
{

/// The step ahead and back that the hero and the partners take while the stage scrolls to the next wave.
inline Tween TweenWalk(SceneObject& actor, float homeX, float distance, double forwardTime, double backTime,
                       Action onForward, Action onBack)
{
    return Tween::Sequence(actor)
        .Append(TweenLocalMoveX(actor, homeX + distance, forwardTime).OnComplete(std::move(onForward)))
        .Append(TweenLocalMoveX(actor, homeX, backTime))
        .OnComplete(std::move(onBack));
}

}

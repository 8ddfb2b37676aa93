/*
 * Hands Play over to the ClipPlayer on its own object, looked up at each call.
 */
#include "Game/BattleLogic/Stage/ColliderAnimation.h"

#include "Engine/Animation/ClipPlayer.h"

namespace Game::inline BattleLogic
{

DORVO_COMPONENT(ColliderAnimation);

void ColliderAnimation::Play()
{
    Node().GetComponent<ClipPlayer>()->Play();
}

}

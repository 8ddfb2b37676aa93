#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Namespaces.h"

namespace Game::inline BattleLogic
{

/// Makes a counter bounce when something lands on it, with the clip of its object.
class ColliderAnimation : public Component
{
public:
    void Play();
};

}

#pragma once

#include "Framework/Runtime/Audio/AudioManager.h"
#include "Game/Namespaces.h"

namespace Game::inline BattleLogic
{

/// A sound that a table row names; the empty name is none.
inline void PlayRowSound(const std::string& name)
{
    if (!name.empty())
        Audio().PlaySound(name);
}

}

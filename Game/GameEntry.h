#pragma once

#include "Framework/Runtime/GameEntries.h"
#include "Game/Namespaces.h"

namespace Game
{

/// Registers the game's modules, in the order in which they start.
class GameEntry : public IGameEntry
{
public:
    void RegisterGameModules() override;
};

}

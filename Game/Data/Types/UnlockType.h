#pragma once

#include "Game/Namespaces.h"

namespace Game::inline Data
{

/// What a feature's gate asks for. Any other kind never holds.
enum class UnlockType
{
    Level = 1,
    Mine = 2,
    MainLine = 3,
    ASPD = 4,
    DoubleShot = 5,
    TraitCount = 6,
    MainLineCanGet = 7,
    RoleCount = 9
};

}

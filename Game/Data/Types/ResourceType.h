#pragma once

#include "Game/Namespaces.h"

namespace Game::inline Data
{

/// What the wallet holds. The values are rows of "assets".
enum class ResourceType
{
    Gold = 1,
    Gem = 2,
    Exp = 3,
    BossKey = 4,
    GoldKey = 5,
    CaveKey = 6,
    SnowKey = 7,
    SP = 10,
    TraitCoin = 11,
    TreasureCoin = 12,
    HookCoin = 13,
    MineCube = 100,
    Pix = 101,
    Drill = 102,
    Bomb = 103,
    PassExp = 1000
};

}

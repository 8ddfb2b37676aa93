#pragma once

#include "Game/Namespaces.h"

namespace Game::inline Data
{

/// The kinds of mine cell; None is one that has been dug out. The values are rows of "mineReward".
enum class BrickType
{
    Stone = 1,
    Clod = 2,
    None = 3,
    Bomb = 4,
    Chest = 5,
    MineCube1 = 6,
    Drill = 7,
    Exp = 8,
    Gem = 9,
    MineCube2 = 10,
    Pix = 11,
    MineCube3 = 12,
    MineCube4 = 13,
    MineCube5 = 14,
    MineCube6 = 15,
    MineCube7 = 16,
    BrokenStone = 17
};

}

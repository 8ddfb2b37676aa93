#pragma once

#include "Game/Namespaces.h"

namespace Game::inline Data
{

/// Relic is only a page of the gear screen.
enum class GearType
{
    Weapon = 1,
    Guard = 2,
    Relic = 3
};

/// The hero wears one relic of each kind.
enum class RelicType
{
    One = 1,
    Two = 2,
    Three = 3,
    Four = 4,
    Five = 5,
    Six = 6,
    Seven = 7
};

enum class BlessType
{
    Gold = 1,
    Atk = 2,
    CoolDown = 3,
    Vip = 4
};

/// The pages of the collection book.
enum class BookType
{
    Gear = 1,
    Skill = 2,
    Patner = 3
};

}

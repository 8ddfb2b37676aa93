#pragma once

#include "Game/Namespaces.h"

namespace Game::inline Data
{

enum class ShopType
{
    LifeLong = 1,
    Day = 2,
    Week = 3,
    Gem = 4,
    Pass = 5,
    Function = 6,
    FirstCharge = 7,
    LimitPackage = 8
};

/// When an item's purchase limit starts afresh.
enum class ShopLimitCycleType
{
    None = 1,
    Day = 2,
    Week = 3,
    Time = 4,
    TimeDay = 5
};

}

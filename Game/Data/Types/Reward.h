#pragma once

#include "Game/Namespaces.h"

namespace Game::inline Data
{

enum class RewardType
{
    Resource = 1,
    Role = 2,
    Gear = 4,
    Skill = 5,
    Partner = 6,
    Relic = 7
};

/// Something granted.
struct Reward
{
    RewardType Type{};
    int Id = 0; ///< A row of "assets": a ResourceType or an item's id.
    double Count = 0;

    bool operator==(const Reward&) const = default;
};

}

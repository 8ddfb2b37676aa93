#pragma once

#include "Game/Namespaces.h"

#include <string>

namespace Game::inline Data
{

/// The two sprites of an item cell.
struct ResIcon
{
    std::string IconName;
    std::string QualityIconName;

    bool operator==(const ResIcon&) const = default;
};

}

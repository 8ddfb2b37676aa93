#pragma once

#include "Game/Data/Types/PropType.h"

#include <string>

namespace Game::inline Views
{

/// The hero's stat as it stands: "1.25A", or "12%" for a rate.
std::string StatValueText(PropType type);

/// What one of a hero's stat lines gives: "ATK Bonus +10%".
std::string HeroStatText(int heroId, int index);

}

#pragma once

#include "Game/Data/Types/PropType.h"

#include <string>

namespace Game::inline Views
{

/// The hero's stat as it stands: "1.25A", or "12%" for a rate.
std::string StatValueText(PropType type);

/// As StatValueText, for the hero's list of stats, which shows only the two known kinds and leaves any other
/// empty.
std::string ListedStatValueText(PropType type);

/// What one of a hero's stat lines gives: "ATK Bonus +10%".
std::string HeroStatText(int heroId, int index);

}

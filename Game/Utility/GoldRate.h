#pragma once

#include "Game/Namespaces.h"

namespace Game::inline Utility::CommonUtils
{

/// Gold with the hero's bonus and blessing, when `needAdd` is set.
double GetAddRateGold(double count, bool needAdd);

}

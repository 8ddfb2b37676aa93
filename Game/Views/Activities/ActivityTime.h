#pragma once

#include "Game/Namespaces.h"

#include <string>

namespace Game::inline Views
{

/// What is left of the seven-day challenge: 0 before it has begun, and 0 or less once it is over.
double ChallengeSecondsLeft();

/// "02d", and on the last day "05:07".
std::string ActivityTimeText(double seconds);

}

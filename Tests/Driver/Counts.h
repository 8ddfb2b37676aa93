#pragma once

#include "Engine/Core/OrderedMap.h"

#include <string>

namespace Driver
{

using Counts = Engine::OrderedMap<std::string, int64_t>;

/// What would pile up if the game leaked: its objects, tweens, tasks and asset holds.
Counts LiveCounts();

int64_t ResidentKiB();

}

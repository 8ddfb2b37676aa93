#pragma once

#include "Game/Namespaces.h"

#include <string>

namespace Game::inline Utility::CommonUtils
{

/// Shows the text on the loading screen, as long as there is one.
void LoadingViewTips(std::string tips);

}

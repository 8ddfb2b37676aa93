#pragma once

#include "Game/Namespaces.h"

#include <string>

namespace Game::inline Utility::CommonUtils
{

/// Shows the text on the loading screen, as long as there is one.
void LoadingViewTips(std::string tips);

/// Lets the views stand in front of the loading screen, or behind it again.
void LoadingViewBehindViews(bool behind);

}

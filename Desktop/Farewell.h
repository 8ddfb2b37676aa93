#pragma once

#include <functional>

namespace Desktop
{

/// Before the game ends: runs frames until the player's last changes have reached the back end, for two seconds of
/// the runtime's clock at most.
void FinishUploads(const std::function<void()>& runFrame);

}

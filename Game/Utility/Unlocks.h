#pragma once

#include "Engine/Core/Callback.h"
#include "Game/Namespaces.h"

namespace Game::inline Utility::CommonUtils
{

/// Whether a row of "levelUnlock" is open, by its main condition or by an alternative; `callback` runs when an
/// alternative holds. The tip is that of the last condition that failed, and `isShowTip` shows it when the gate is
/// shut.
bool GetLevelUnlockValue(int id, std::string& tipStr, bool isShowTip = false, const Action& callback = {});
bool GetLevelUnlockValue(int id, bool isShowTip = false);

}

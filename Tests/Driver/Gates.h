/*
 * Collects the level-unlock rows by asking the config table for one id after another.
 */
#pragma once

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/Types/UnlockType.h"

namespace Driver
{

/// The rows of "levelUnlock".
inline std::vector<Game::LevelUnlockConfig> Gates()
{
    // The last id that is tried. Gaps are skipped, but a row with a higher id would be left out.
    constexpr int LastGate = 99;
    std::vector<Game::LevelUnlockConfig> gates;
    for (int id = 1; id <= LastGate; ++id)
    {
        if (const auto gate = Game::Tables().GetLevelUnlock(id))
            gates.push_back(*gate);
    }
    return gates;
}

}

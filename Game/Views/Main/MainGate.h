/*
 * Gives the main screen's unlock rows names; IsOpen turns a name into its row number and asks
 * CommonUtils whether that row is unlocked, passing showTip through.
 */
#pragma once

#include "Game/Configs/GameConfigManager.h"
#include "Game/Utility/Unlocks.h"

namespace Game::inline Views
{

/// The rows of "levelUnlock" that open the main screen's buttons.
enum class MainGate
{
    Book = 43,
    DailyTasks = 47,
    AutoSkills = 48,
    Blessings = 49,
    OfflineReward = 50,
    SevenChallenge = 52,
    AdFreeOffer = 58,
    FirstCharge = 62,
    BattleSpeed = 66,
    ActivityCenter = 68,
};

inline bool IsOpen(MainGate gate, bool showTip = false)
{
    return CommonUtils::GetLevelUnlockValue(static_cast<int>(gate), showTip);
}

}

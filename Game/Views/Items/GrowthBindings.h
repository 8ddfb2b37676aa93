#pragma once

#include "Game/Data/Types/Reward.h"
#include "Game/Views/View.h"

/// What the screens of gear, skills, partners, relics, blessings and the book all show in the same way.
namespace Game::inline Views
{

inline constexpr const char* AttackIcon = "ui_icon_02";
inline constexpr const char* HealthIcon = "ui_icon_03";

inline constexpr Color GainColor{0, 1, 0, 1};
inline constexpr Color LackColor{1, 0, 0, 1};

/// "1.25A%".
std::string PercentText(double value);

/// An item's frame and icon, without a count.
Binding BareItemCell(RewardType type, int id);

/// A bar and its text: "3/4", or full and "Max".
Binding ProgressBar(std::string_view slider, std::string_view text, int held, int needed, bool isMax = false);

}

#pragma once

#include "Engine/Core/Maths.h"
#include "Game/Namespaces.h"

#include <array>
#include <string>

namespace Game::inline Utility::CommonUtils
{

/// Qualities and difficulties run from 1 to 6. Any other takes the first one's name, and is white.
std::string GetQualityString(int quality);
Color GetQualityColor(int quality);
std::string GetLevelDifficultyShow(int difficulty);

/// Grade 3 is "SS", 2 is "S" and any other "A".
std::string GetHeroGradeString(int grade);
std::string GetHeroGradeIcon(int grade);

/// Top first.
std::array<Color, 2> GetHeroGradeGradientColor(int grade);

}

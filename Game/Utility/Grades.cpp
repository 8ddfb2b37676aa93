/*
 * Maps small rank and grade numbers to the words, icons and colours that screens show. Two tables
 * hold all the values, and each public function picks one part of a row. Both tables have a
 * default row, so no number fails.
 */
#include "Game/Utility/Grades.h"

#include "Game/Configs/GameConfigManager.h"

namespace Game::inline Utility
{
namespace
{

struct Rank
{
    std::string_view QualityWord;
    Color32 QualityColor;
    std::string_view DifficultyWord;
};

// Qualities and difficulties share these rows, so changing a row's place affects both. The words
// are looked up through `Word` before they are shown. The default row differs from the first only
// in its colour.
Rank RankOf(int rank)
{
    switch (rank)
    {
    case 1: return {"Easy", {199, 199, 199}, "Easy"};
    case 2: return {"Quality2", {122, 238, 132}, "Normal"};
    case 3: return {"Quality3", {116, 181, 255}, "Hrad"};
    case 4: return {"Quality4", {255, 88, 233}, "Hell1"};
    case 5: return {"Quality5", {255, 170, 36}, "Hell2"};
    case 6: return {"Quality6", {254, 59, 59}, "Hell3"};
    default: return {"Easy", {255, 255, 255}, "Easy"};
    }
}

struct Grade
{
    const char* Letters;
    const char* Icon;
    Color32 Top, Bottom;
};

// The letters go to the screen as they stand, without `Word`. Grade 1 has no case of its own and
// takes the default row.
Grade GradeOf(int grade)
{
    switch (grade)
    {
    case 3: return {"SS", "ui_bg_SS", {255, 56, 56}, {255, 157, 157}};
    case 2: return {"S", "ui_bg_S", {255, 169, 83}, {255, 228, 90}};
    default: return {"A", "ui_bg_A", {255, 84, 217}, {255, 185, 245}};
    }
}

}

std::string CommonUtils::GetQualityString(int quality)
{
    return Word(RankOf(quality).QualityWord);
}

Color CommonUtils::GetQualityColor(int quality)
{
    return Color::FromBytes(RankOf(quality).QualityColor);
}

std::string CommonUtils::GetLevelDifficultyShow(int difficulty)
{
    return Word(RankOf(difficulty).DifficultyWord);
}

std::string CommonUtils::GetHeroGradeString(int grade)
{
    return GradeOf(grade).Letters;
}

std::string CommonUtils::GetHeroGradeIcon(int grade)
{
    return GradeOf(grade).Icon;
}

std::array<Color, 2> CommonUtils::GetHeroGradeGradientColor(int grade)
{
    const Grade look = GradeOf(grade);
    return {Color::FromBytes(look.Top), Color::FromBytes(look.Bottom)};
}

}

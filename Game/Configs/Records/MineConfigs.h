#pragma once

#include "Game/Configs/Record.h"
#include "Game/Data/Types/BrickType.h"
#include "Game/Data/Types/PropType.h"

namespace Game::inline Configs
{

/// A depth band of the mine.
struct MineConfig
{
    int Meter = 0;     ///< The depth at which it ends.
    std::string Enter; ///< The map that it begins with.
    int Ty = 0;
    std::vector<std::string> Cfgs; ///< The six maps that follow, over and over.

    void Read(RowFields& row);
};

/// A cell of a mine map. Cells lie in the order of the text, six to a row.
struct MineMapConfig
{
    int Id = 0;
    BrickType Type{};
    int Brick = 0; ///< The cell's PalaceId.

    void Read(RowFields& row);
};

/// What a kind of cell gives: a chest draws one entry of the lists, any other kind gives the first.
struct MineRewardConfig
{
    int Id = 0; ///< A BrickType.
    std::vector<int> RewardIdList;
    std::vector<int> RewardCountList;
    std::vector<int> WidgetList; ///< The weights of the draw.
    std::string Icon;
    std::string Icon2;
    double Autowidgets = 0; ///< The row's weight in automatic mining.

    void Read(RowFields& row);
};

/// A research of the institute. Its lists hold one entry for each level.
struct MineResearchConfig
{
    int Id = 0;
    std::vector<int> Pre; ///< The researches to finish first.
    int TaskId = 0;
    std::string Icon;
    std::string Name;
    std::string Desc; ///< Not translated.
    Data::PropType PropType{};
    std::vector<int> Values;
    int MaxLevel = 0;
    std::vector<int> Expends;       ///< Mine cubes.
    std::vector<int> ResearchTimes; ///< Minutes.
    int MinFastComplete = 0;
    int MinuteFastComplete = 0;

    void Read(RowFields& row);
};

}

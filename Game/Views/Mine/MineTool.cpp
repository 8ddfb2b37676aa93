/*
 * Works out which cells a mine tool digs, and keeps the stock and the ad count behind it. The
 * tools are rows of one table, whose member pointers pick each tool's own counter in MineInfo, so
 * the methods are shared and branch on Kind where the rules differ.
 */
#include "Game/Views/Mine/MineTool.h"

#include "Engine/Core/Clock.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"

#include <algorithm>
#include <span>

namespace Game::inline Views
{
namespace
{

// A step from the starting cell; a negative Down goes up.
struct Offset
{
    int Down;
    int Right;
};

/// A diamond, from its middle outward.
constexpr std::array<Offset, MineTool::MaxReach> BombRange = {
    {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-2, 0}, {2, 0}, {0, -2}, {0, 2}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};

/// From the window's top: the whole column, and both sides of its last cell.
constexpr std::array<Offset, 9> DrillRange = {
    {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {6, -1}, {6, 1}}};

}

// In the order of Type's values, because Of looks a tool up at its value minus 1.
const std::array<MineTool, 3> MineTool::All = {{
    {Type::Pix, "Pix", ResourceType::Pix, "Mine_Test1", "Mine_Test4", &MineInfo::PixShowAdCount, "PICKAX_AD_NUMBER", 6,
     GainSource::Mine},
    {Type::Bomb, "Bomb", ResourceType::Bomb, "Mine_Test2", "Mine_Test5", &MineInfo::BombShowAdCount,
     "BOMB_AD_GET_NUMBER", 8, GainSource::Mine},
    {Type::Drill, "Drill", ResourceType::Drill, "Mine_Test3", "Mine_Test6", &MineInfo::DrillShowAdCount,
     "DRILL_AD_GET_NUMBER", 7, GainSource::DrillAd},
}};

std::vector<int> MineTool::Reach(int index, int windowTop) const
{
    if (index < 0)
        return {};
    if (Kind == Type::Pix)
        return {index};

    const bool isBomb = Kind == Type::Bomb;
    std::vector<int> cells;
    for (const Offset offset : isBomb ? std::span<const Offset>(BombRange) : DrillRange)
    {
        // The bomb starts at the cell's own row, the drill at the window's top. Were Columns 6,
        // index 15 would be row 2, column 3, and the bomb's offset {0, -2} would give 2 * 6 + 1 =
        // 13.
        const int row = (isBomb ? index / MineInfo::Columns : windowTop) + offset.Down;
        const int column = index % MineInfo::Columns + offset.Right;
        // Without the column test, a cell left of column 0 would wrap into the row above.
        if (row >= windowTop && row < windowTop + WindowRows && column >= 0 && column < MineInfo::Columns)
            cells.push_back(row * MineInfo::Columns + column);
    }
    return cells;
}

double MineTool::Stock() const
{
    return Player().GetRes(Resource);
}

int MineTool::AdsLeft() const
{
    return std::max(AdsADay() - (*Player().MineInfo).*WatchedAds, 0);
}

int MineTool::AdsADay()
{
    return ConstInt("PICKAX_AD_DAILY_COUNT");
}

void MineTool::Spend() const
{
    // The pickaxes' clock stands still while the bag is full.
    if (MineInfo& mine = *Player().MineInfo; Kind == Type::Pix && Stock() >= mine.GetPixMaxCount())
    {
        // Tested before the stock falls: with a maximum of 10, going from 10 to 9 restarts the
        // clock, and going from 9 to 8 leaves it running.
        mine.Time = Now().ToFileTime();
        mine.Save();
    }
    Player().UseRes(Resource, 1, SpendSource::MineTool);
}

void MineTool::Refill() const
{
    MineInfo& mine = *Player().MineInfo;
    ++(mine.*WatchedAds);
    Player().OnGetResource(Resource, ConstInt(AdAmountConst), AdSource);
    mine.Save();
}

}

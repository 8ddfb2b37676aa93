/*
 * Lays out the mine's grid from map pieces of 42 cells and works out which cells can be dug.
 * BuildGrid joins three pieces for a fresh mine, while ChangeMap drops the top piece and appends
 * one below; both end in RefreshBricks, which opens cells and measures CurDepth. The choice of
 * pieces rests on Meter, MapIndex and EnterMapMeter, so these must be set beforehand. Nothing here
 * saves.
 */
#include "Game/Data/Mine/MineInfo.h"

#include "Game/Configs/GameConfigManager.h"

namespace Game::inline Data
{
namespace
{

/// The lowest row of the first screen.
constexpr int SurfaceDepth = 5;

}

void MineInfo::RefreshBricks()
{
    for (auto& [index, brick] : Bricks)
    {
        if (brick.IsCanExcavate)
            continue;
        brick.IsCanExcavate = IsExcavate(index);
        // A hollow that led one search to the shaft stays marked though it is not open yet. If the
        // mark survived, a later search from its other neighbour would turn back there and leave
        // that cell shut.
        for (auto& [other, searched] : Bricks)
            searched.IsSearch = false;
    }
    MeasureDepth();
}

void MineInfo::MeasureDepth()
{
    CurDepth = 0;
    for (const auto& [index, brick] : Bricks)
    {
        if (brick.IsCanExcavate && brick.IsEmpty())
            CurDepth = std::max(CurDepth, brick.Depth - SurfaceDepth);
    }
}

/// Whether a neighbour is part of the open shaft, or leads to it through hollows.
bool MineInfo::IsExcavate(int index)
{
    Bricks.At(index).IsSearch = true;
    // The ends of a row need a check, because 6 - 1 is cell 5, at the far end of the row above.
    // Above the first row and below the last, Find misses instead.
    const int column = index % Columns;
    return (column > 0 && GetIsExcavateByIndex(index - 1)) || GetIsExcavateByIndex(index - Columns) ||
           (column < Columns - 1 && GetIsExcavateByIndex(index + 1)) || GetIsExcavateByIndex(index + Columns);
}

bool MineInfo::GetIsExcavateByIndex(int index)
{
    const BrickData* brick = Bricks.Find(index);
    return brick && brick->IsEmpty() && (brick->IsCanExcavate || (!brick->IsSearch && IsExcavate(index)));
}

BrickData MineInfo::NewBrick(int index, BrickType type, int palaceId)
{
    // The top row starts open, which gives the searches their first way in.
    return {
        .Index = index, .Type = type, .Depth = index / Columns, .IsCanExcavate = index < Columns, .PalaceId = palaceId};
}

/// A depth band shows its entry piece once, and then cycles through the others.
std::string MineInfo::NextPiece()
{
    const MineConfig& band = *Tables().GetMineConfig(Meter);
    if (EnterMapMeter >= band.Meter)
        return NextCyclePiece();
    MapIndex = 0;
    EnterMapMeter = band.Meter;
    return band.Enter;
}

std::string MineInfo::NextCyclePiece()
{
    // Wrapped before use, so MapIndex may rest at 6 until the next call takes piece 0.
    MapIndex %= CycleLength;
    return Tables().GetMineConfig(Meter)->Cfgs.at(MapIndex++);
}

void MineInfo::AppendPiece(OrderedMap<int, BrickData>& bricks, const std::string& name)
{
    const auto& cells = *Tables().GetMineMapConfig(name);
    for (int cell = 0; cell < PieceCount; ++cell)
    {
        const int index = static_cast<int>(bricks.size());
        bricks.Set(index, NewBrick(index, static_cast<BrickType>(cells.at(cell).Type), cells.at(cell).Brick));
    }
}

void MineInfo::BuildGrid(const std::string& firstPiece)
{
    OrderedMap<int, BrickData> bricks;
    AppendPiece(bricks, firstPiece);
    AppendPiece(bricks, NextCyclePiece());
    AppendPiece(bricks, NextCyclePiece());
    Bricks = std::move(bricks);
    RefreshBricks();
}

void MineInfo::ChangeMap()
{
    OrderedMap<int, BrickData> bricks;
    for (int index = 0; index < OneMapCount; ++index)
    {
        // Old cell 42 becomes cell 0, with its type and open state kept; only its position is
        // rewritten.
        BrickData& brick = bricks.Set(index, Bricks.At(index + PieceCount));
        brick.Index = index;
        brick.Depth = index / Columns;
    }
    AppendPiece(bricks, NextPiece());
    Bricks = std::move(bricks);
    RefreshBricks();
}

}

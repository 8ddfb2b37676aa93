#pragma once

#include "Game/Data/Mine/MineInfo.h"

#include <array>

namespace Game::inline Views
{

/// One of the mine's three tools: what it costs, where it may be used, and how an ad refills it.
struct MineTool
{
    enum class Type
    {
        Pix = 1,
        Bomb = 2,
        Drill = 3
    };

    /// The rows of the dig window, which begins at MineInfo::CurDepth.
    static constexpr int WindowRows = 7;

    /// The bomb's reach, which is the widest.
    static constexpr int MaxReach = 13;

    static const std::array<MineTool, 3> All;
    static const MineTool& Of(Type type) { return All.at(static_cast<size_t>(type) - 1); }

    /// The pickaxe needs something to hit; the others need a hollow to stand in.
    bool Suits(const BrickData& brick) const { return brick.IsCanExcavate && brick.IsEmpty() != (Kind == Type::Pix); }

    /// The cells that it digs when used on cell `index`. Its animation stands on the first.
    std::vector<int> Reach(int index, int windowTop) const;

    double Stock() const;
    int AdsLeft() const;
    static int AdsADay();

    /// Takes one from the stock.
    void Spend() const;

    /// Counts a watched ad and grants what it is worth.
    void Refill() const;

    Type Kind;
    const char* Name; ///< Part of the names of its controls and of its sound.
    ResourceType Resource;
    const char* NoStockWord;
    const char* HintWord;
    int MineInfo::* WatchedAds;
    const char* AdAmountConst;
    int AdPlacement;
    int AdSource;
};

}

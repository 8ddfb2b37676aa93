/*
 * Checks the mine: which cells can be reached, what digging yields, how the window of bricks moves
 * down, and how pickaxes and ad counts follow the clock. Most tests lay out the cells they need or
 * set the wallet, dig, and read the bricks, rewards and resources. Cells are numbered row by row,
 * six to a row, and 126 of them make the window. Restarts are played through by reloading, with an
 * optional number of seconds spent away.
 */
#include "Engine/Core/Clock.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/Mine/MineInfo.h"
#include "Game/Data/Wallet/AssetsInfo.h"
#include "Tests/Game/Support/PlayerTest.h"

namespace Tests
{
namespace
{

using namespace testing;

class Mining : public PlayerTest
{
protected:
    static MineInfo& Mine() { return *Player().MineInfo; }
    static double Pickaxes() { return Player().GetRes(ResourceType::Pix); }
    static void HoldPickaxes(int count) { Player().AssetsInfo->SetResourcesCount(101, count, GainSource::None); }
    static BrickData& Cell(int index) { return Mine().Bricks.At(index); }

    /// Earth with its top row open, but for the given cells.
    static void Lay(const OrderedMap<int, BrickType>& cells)
    {
        // Each brick gets its type and flag anew, so nothing of the generated map is left. The
        // refresh at the end then spreads the reach from the top row.
        for (auto& [index, brick] : Mine().Bricks)
        {
            brick.Type = cells.Contains(index) ? cells.At(index) : BrickType::Clod;
            brick.IsCanExcavate = index < MineInfo::Columns;
        }
        Mine().RefreshBricks();
    }

    // The top row is left out because Lay opens it anyway; the indices come in rising order.
    static std::vector<int> OpenBelowTheTop()
    {
        std::vector<int> open;
        for (int index = MineInfo::Columns; index < MineInfo::MaxCount; ++index)
        {
            if (Cell(index).IsCanExcavate)
                open.push_back(index);
        }
        return open;
    }

    // Compares the types of one map piece cell by cell, starting at the given index. It returns
    // nothing because ASSERT_EQ can only leave a void function.
    static void ExpectPieceAt(int first, const std::string& name)
    {
        const auto& piece = *Tables().GetMineMapConfig(name);
        for (int cell = 0; cell < MineInfo::PieceCount; ++cell)
            ASSERT_EQ(Cell(first + cell).Type, static_cast<BrickType>(piece.at(cell).Type)) << name;
    }
};

TEST_F(Mining, ReachPassesThroughHollowsButNotStoneOrTheWall)
{
    // Cell 11 is a hollow below 5. Once 5 is gone, reach passes through 11 to its neighbours 10
    // and 17, but not through the stone 17 to 23. Cell 12 follows 11 by number only: it starts the
    // next row, beyond the wall.
    Lay({{11, BrickType::None}, {17, BrickType::Stone}, {23, BrickType::None}, {12, BrickType::None}});
    EXPECT_THAT(OpenBelowTheTop(), IsEmpty());
    Mine().Excavate({5}, 1);
    EXPECT_THAT(OpenBelowTheTop(), ElementsAre(10, 11, 17));
}

TEST_F(Mining, StoneTakesTwoPickaxesOrOneBlast)
{
    Lay({{0, BrickType::Stone}, {1, BrickType::Stone}, {2, BrickType::Gem}, {3, BrickType::Chest}});
    Mine().Excavate({0}, 1);
    EXPECT_EQ(Cell(0).Type, BrickType::BrokenStone);
    Mine().Excavate({0}, 1);
    EXPECT_TRUE(Cell(0).IsEmpty());

    // Power 2 clears a stone at once. The cells -6 and 500 lie outside the window and are ignored,
    // as a blast at the edge may name such cells.
    Mine().Excavate({1, 2, -6, 500}, 2);
    EXPECT_TRUE(Cell(1).IsEmpty());
    EXPECT_EQ(Player().GetRes(ResourceType::Gem), 20);
    Mine().Excavate({3}, 1);
    // Rewards are keyed by cell, and the stones gave none.
    EXPECT_THAT(Mine().Rewards.Keys(), ElementsAre(2, 3));
}

TEST_F(Mining, TheCubeBonusIsPaidWholeAndListedInWholeCubes)
{
    // The wallet keeps the fraction of an amount too big for a whole number of its own.
    ChangeTable("mineReward", R"({"6": {"counts": "2000000001"}})");
    // Research level 1 adds 50 percent: 2000000001 * 1.5 = 3000000001.5, more than a 32-bit int
    // can hold. The list of rewards drops the half.
    ChangeTable("mineResearch", R"({"1": {"propType": 102, "value": "50"}})");
    LoadWith("InstituteInfo", R"({"1": {"id": 1, "level": 1}, "time": 0, "levelUpId": 0})");
    Lay({{0, BrickType::MineCube1}, {1, BrickType::Gem}});
    Mine().Excavate({0, 1}, 2);
    EXPECT_EQ(Player().GetRes(ResourceType::MineCube), 3000000001.5);
    EXPECT_EQ(Mine().Rewards.At(0).Count, 3000000001);
    EXPECT_EQ(Player().GetRes(ResourceType::Gem), 20); // The bonus is for cubes alone.
}

TEST_F(Mining, TheWindowMovesWhenTheShaftReachesItsLastRow)
{
    Lay({});
    // Digs straight down the first column. Only row 20, the last of the 21, makes Excavate report
    // that the window moved.
    for (int row = 0; row <= 20; ++row)
        EXPECT_EQ(Mine().Excavate({row * MineInfo::Columns}, 1), row == 20);
    // Index 78 is row 13 of the moved window. The shaft is still empty there and the cell below is
    // open, so digging can go on.
    EXPECT_EQ(Cell(78).Depth, 13);
    EXPECT_TRUE(Cell(78).IsEmpty() && Cell(84).IsCanExcavate);
    const int depth = Mine().CurDepth;
    EXPECT_GE(depth, 8);

    Reload();
    EXPECT_EQ(Mine().CurDepth, depth);
    // The order of the fields is fixed; stamps and drawn numbers differ from run to run and are
    // matched only as digits.
    EXPECT_THAT(SavedText("MineInfo"),
                AllOf(StartsWith(R"({"meter":6,"mapIndex":3,"0":{"type":3,"isCan":true,"palaceId":)"),
                      ContainsRegex(R"("125":[^}]*\},"pixShowAdCount":0,"drillShowAdCount":0,"dombShowAdCount":0,)"
                                    R"("mineTime":[0-9]+,"enterMapIndex":[0-9]+,"time":[0-9]+\}$)")));
}

TEST_F(Mining, ANewBandShowsItsEntryOnceAndThenCycles)
{
    Mine().Meter = Tables().GetMineConfig(0)->Meter;
    const MineConfig& band = *Tables().GetMineConfig(Mine().Meter);
    Mine().ChangeMap();
    ExpectPieceAt(MineInfo::OneMapCount, band.Enter);
    // The entry piece is shown once, then the six pieces in turn: the seventh step is piece 0
    // again, which leaves MapIndex at 1.
    for (int piece = 0; piece < 7; ++piece)
    {
        Mine().ChangeMap();
        ExpectPieceAt(MineInfo::OneMapCount, band.Cfgs.at(piece % 6));
    }
    EXPECT_EQ(Mine().MapIndex, 1);
}

TEST_F(Mining, PickaxesComeBackWhileAwayAndKeepTheRemainder)
{
    HoldPickaxes(3);
    // 1000 seconds give three pickaxes and not four, so one takes more than 250. The next 200
    // seconds are enough only because the remainder was kept.
    Reload(1000);
    EXPECT_EQ(Pickaxes(), 6);
    Reload(200);
    EXPECT_EQ(Pickaxes(), 7);
    // A clock set back neither gives nor takes pickaxes.
    Reload(-5000);
    EXPECT_EQ(Pickaxes(), 7);
    // However long the absence, refilling stops at 40.
    Reload(1e6);
    EXPECT_EQ(Pickaxes(), 40);
}

TEST_F(Mining, AdCountsLastUntilTheNextDay)
{
    // A new mine is stamped with tomorrow's 06:00: its first day's counts outlast a restart, and that 06:00 too.
    Mine().DrillShowAdCount = 2;
    Mine().Save();
    Reload(3600);
    EXPECT_EQ(Mine().DrillShowAdCount, 2);
    for (const int left : {2, 0, 0})
    {
        // Moving the clock does not report the crossing, so it is called by hand afterwards.
        Clock::Get().SetNow(Now().AddDays(1));
        Player().SixClockCross(1, true);
        EXPECT_EQ(Mine().DrillShowAdCount, left);
    }

    Mine().DrillShowAdCount = 1;
    Mine().Save();
    Reload(3600);
    EXPECT_EQ(Mine().DrillShowAdCount, 1);
    Reload(24 * 3600);
    EXPECT_EQ(Mine().DrillShowAdCount, 0);
}

TEST_F(Mining, AutomaticMiningSpendsWholeBatchesAndRestartsAFullClock)
{
    // More than the 40 at which refilling stops: the whole batches take 40 and 3 remain.
    HoldPickaxes(43);
    Run(1);
    Mine().AutomaticMining();
    EXPECT_EQ(Pickaxes(), 3);
    EXPECT_EQ(Mine().Meter, 6 + 21);
    // The refill clock starts at this moment, as pickaxes are below the limit again; time spent
    // above it must not count.
    EXPECT_EQ(Mine().Time, Now().ToFileTime());
    EXPECT_FALSE(Mine().AutoRewards.empty());
    EXPECT_EQ(Mine().Bricks.size(), 126U);
}

TEST_F(Mining, AutomaticMiningSpendsNothingWhenItCannotDraw)
{
    // With all the weights at zero no reward can be drawn. The draw has to fail before pickaxes
    // are spent or the meter moves.
    for (const int id : Tables().GetMineRewards().Keys())
        WriteTable("mineReward", "{\"" + ToText(id) + R"(": {"autowidgets": "0"}})");
    Reload();
    EXPECT_THROW(Mine().AutomaticMining(), Error);
    EXPECT_EQ(Pickaxes(), 40);
    EXPECT_EQ(Mine().Meter, 6);
}

}
}

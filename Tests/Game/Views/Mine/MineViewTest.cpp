/*
 * Checks the mine's tools, digging, automatic mining, ads and sounds, mostly at moments when the
 * screen closes or two actions meet. The first test asks the tools directly which cells they
 * reach; the others call the screen's handlers and then read the wallet and the mine's data. Time
 * moves between a call and its check, because rewards may come later than the tap or when the
 * screen closes.
 */
#include "Game/Views/Mine/MineView.h"

#include "Engine/Audio/AudioSource.h"
#include "Game/Data/Offers/CardInfo.h"
#include "Tests/Game/Views/Mine/MineScreenTest.h"

namespace Tests
{
namespace
{

using namespace testing;

TEST(MineTools, ReachStopsAtTheWallsAndAtTheWindow)
{
    using enum MineTool::Type;
    // The cells are compared in order, so a case also fixes the sequence in which a tool lists
    // them.
    struct Case
    {
        MineTool::Type Tool;
        int Index;
        std::vector<int> Cells;
    };

    // The window holds the cells 12 to 53.
    for (const auto& [tool, index, cells] : std::vector<Case>{
             {Pix, 20, {20}},
             {Bomb, -1, {}},
             {Bomb, 32, {32, 26, 38, 31, 33, 20, 44, 30, 34, 37, 39, 27, 25}},
             {Bomb, 12, {12, 18, 13, 24, 14, 19}},
             {Bomb, 47, {47, 41, 53, 46, 35, 45, 52, 40}},
             {Drill, 30, {12, 18, 24, 30, 36, 42, 48, 49}},
             {Drill, 51, {15, 21, 27, 33, 39, 45, 51, 50, 52}},
             {Drill, 17, {17, 23, 29, 35, 41, 47, 53, 52}},
         })
        EXPECT_EQ(MineTool::Of(tool).Reach(index, 2), cells) << index;
}

class MineViewTest : public MineScreenTest<MineView>
{
protected:
    void SetUp() override
    {
        Start();
        Player().CardInfo->LifeCard.IsHave = true;
        Open();
    }

    static MineInfo& Mine() { return *Player().MineInfo; }
    void Tap(int index) { Call("OnViewBrickVScrollRectBrickItemBtnClicked", index); }
};

TEST_F(MineViewTest, ADigPaysOnceWheneverTheScreenCloses)
{
    // The delays close the screen at different stages of the dig. The reward has to be complete
    // after closing, and reopening must not pay it again.
    for (const double seconds : {0.0, 0.1, 0.3, 0.5})
    {
        const double gems = Held(ResourceType::Gem);
        // The round before has dug this cell out, so it is filled again.
        Mine().Bricks.At(6).Type = BrickType::Gem;
        Tap(6);
        Run(seconds);
        Close();
        EXPECT_EQ(Held(ResourceType::Gem), gems + 20) << seconds;
        EXPECT_THAT(Mine().Rewards, IsEmpty());
        Open();
        Run(1);
        EXPECT_EQ(Held(ResourceType::Gem), gems + 20) << seconds;
    }
    // Four digs cost one Pix each: 40 - 4 = 36.
    EXPECT_EQ(Held(ResourceType::Pix), 36);
}

TEST_F(MineViewTest, AutomaticMiningPaysOnceWheneverTheScreenCloses)
{
    for (const double seconds : {0.0, 1.0, 2.0})
    {
        const int meter = Mine().Meter;
        const double cubes = Held(ResourceType::MineCube);
        // A run of automatic mining has a price, so the stock is filled up for each round.
        Hold(ResourceType::Pix, 100);
        Call("OnViewAutoBtnClicked");
        Run(seconds);
        Close();
        Open();
        Run(2);
        EXPECT_EQ(Mine().Meter, meter + 50) << seconds;
        EXPECT_EQ(Held(ResourceType::MineCube), cubes + Mine().AutoRewards.At(ResourceType::MineCube)) << seconds;
    }
}

TEST_F(MineViewTest, DiggingAndAutomaticMiningShutEachOtherOut)
{
    Tap(6);
    Call("OnViewAutoBtnClicked");
    Run(3);
    // 40 - 1 = 39: the dig was paid, and the automatic run asked for during it was not started.
    EXPECT_EQ(Held(ResourceType::Pix), 39);

    Call("OnViewAutoBtnClicked");
    Tap(7);
    Call("OnViewAutoBtnClicked");
    Run(1);
    // 39 - 35 = 4: one automatic run was paid, while the tap and the second call during it cost
    // nothing.
    EXPECT_EQ(Held(ResourceType::Pix), 4);
    Run(2);

    const int meter = Mine().Meter;
    // 4 is less than the price of 35, so no run may start and the meter has to stay.
    Hold(ResourceType::Pix, 4);
    Call("OnViewAutoBtnClicked");
    Run(2);
    EXPECT_EQ(Mine().Meter, meter);
}

TEST_F(MineViewTest, ACellOutOfSightIsStillDug)
{
    // With six cells to a row, index 100 lies in row 100 / 6 = 16, which the depth repeats.
    Mine().Bricks.At(100) = {.Index = 100, .Type = BrickType::Stone, .Depth = 16, .IsCanExcavate = true};
    Tap(100);
    EXPECT_EQ(Mine().Bricks.At(100).Type, BrickType::BrokenStone);
    Tap(6);
    // 40 - 2 = 38: the dig out of sight was paid and did not block the next one.
    EXPECT_EQ(Held(ResourceType::Pix), 38);
}

TEST_F(MineViewTest, AllThirteenFindsOfABombShow)
{
    for (auto& [index, brick] : Mine().Bricks)
        brick.Type = BrickType::Gem;
    Mine().Bricks.At(20) = {.Index = 20, .Type = BrickType::None, .Depth = 3, .IsCanExcavate = true};
    Call("OnViewBombBtnClicked");
    Tap(20);
    // The cell was empty when it was tapped. Turned into a gem before time moves on, it becomes
    // the thirteenth find, and 13 * 20 = 260 gems are due.
    Mine().Bricks.At(20).Type = BrickType::Gem;
    Run(1);
    EXPECT_TRUE(Shows("MineView/Reward13Panel"));
    EXPECT_EQ(Held(ResourceType::Gem), 13 * 20);
}

TEST_F(MineViewTest, TheAdsOfAToolRunOutForTheDay)
{
    for (int ad = 0; ad < 4; ++ad)
    {
        // With no bomb in stock the button offers an ad. Three ads bring two bombs each and the
        // fourth brings none.
        Hold(ResourceType::Bomb, 0);
        Call("OnViewBombBtnClicked");
        Run(0.5);
        EXPECT_EQ(Held(ResourceType::Bomb), ad < 3 ? 2 : 0);
    }
    EXPECT_EQ(TextOf("BombBtnCountTxt"), "(0/3)");
    EXPECT_FALSE(Shows("MineView/BombAdPanel"));
    Tap(0);
    Run(1);
    EXPECT_EQ(Held(ResourceType::Bomb), 0);
    // Cell 6 lies right below cell 0, within a bomb's reach, so it would be empty if a blast had
    // gone off with no bomb held.
    EXPECT_FALSE(Mine().Bricks.At(6).IsEmpty());
}

TEST_F(MineViewTest, AGrowthInTheMineCountsWithoutItsSoundAndTheSoundComesBackOnLeaving)
{
    const auto growthSounds = [] {
        return std::ranges::count_if(
            Scene::Get().Find("[AudioManager]")->GetComponentsInChildren<AudioSource>(),
            [](const auto& source) { return source->Clip && source->Clip->Name() == "etfx_grow"; });
    };
    // Sounds left from opening the screen have to end first, or they would be counted as new ones.
    RunUntil([&] { return growthSounds() == 0; });
    Listen({GameDataEvents::COMBAT_CHANGED});
    for (const bool inMine : {true, false})
    {
        if (!inMine)
            Close();
        EXPECT_EQ(Player().IsInMine(), inMine);
        Events().Broadcast(GameDataEvents::PROP_CHANGE);
        Step(3);
        EXPECT_EQ(growthSounds(), inMine ? 0 : 1) << inMine;
        EXPECT_THAT(TakeEvents(), ElementsAre("CombatChanged")) << inMine;
        RunUntil([&] { return growthSounds() == 0; });
    }
}

}
}

/*
 * Checks how blessings gain levels, run out and feed the hero's stats. A test loads one blessing
 * just short of a level, adds experience, and then reads the level, the stat or the recorded
 * events. Time passes only through calls of AddTimeByType, one second each, and the level rows of
 * the types lie 30 apart in one table, with Gold first, Atk from 31 and Vip from 91.
 */
#include "Framework/Runtime/EventBus.h"
#include "Game/Data/Blessings/BlessInfo.h"
#include "Game/GameDataEvents.h"
#include "Tests/Game/Data/Growth/GrowthTest.h"

namespace Tests
{

class BlessingsTest : public GrowthTest
{
protected:
    void LoadOne(BlessType type, int level, int exp, int64_t time = BlessInfo::NotRunning)
    {
        Load(Blessings,
             Format(R"({"{0}":{"Level":{1},"Exp":{2},"AlreadyTime":{3}}})", static_cast<int>(type), level, exp, time));
    }

    BlessInfo& Blessings = *Player().BlessInfo;
};

TEST_F(BlessingsTest, ABlessingRaisesItsStatUntilItsLastSecond)
{
    LoadOne(BlessType::Atk, 1, Tables().GetBlessLevel(31)->Exp - 1);
    Blessings.BlessAddExp(BlessType::Atk);
    // The blessing is already running, so this second call adds no experience.
    Blessings.BlessAddExp(BlessType::Atk);
    EXPECT_EQ(Blessings.BlessLevelByType(BlessType::Atk), 2);
    EXPECT_EQ(Blessings.BlessExpByType(BlessType::Atk), 0);
    EXPECT_DOUBLE_EQ(Stat(PropType::AtkBlessing), Tables().GetBlessLevel(32)->Addition1 / 100);

    // Stops one tick before the end: a duration of 30 minutes would take 1799 ticks and leave 1
    // second.
    for (int64_t second = 1; second < BlessInfo::GetDurationTime(BlessType::Atk) * 60; ++second)
        Blessings.AddTimeByType(BlessType::Atk);
    EXPECT_EQ(Blessings.MinTime(), 1);
    TakeEvents();

    Blessings.AddTimeByType(BlessType::Atk);
    Blessings.AddTimeByType(BlessType::Atk); // A late tick does not start it again.
    // A single set of events proves that only the first of the two ticks ended it. The -1 below
    // means that no blessing is running.
    EXPECT_THAT(TakeEvents(), ElementsAre("PropChange", "BlessChanged", "BlessInfo"));
    EXPECT_EQ(Stat(PropType::AtkBlessing), 0);
    EXPECT_EQ(Blessings.MinTime(), -1);
}

TEST_F(BlessingsTest, NoLevelIsAddedAboveTheTopOne)
{
    int top = 1;
    // Row 31 already belongs to Atk, so the search must end at 30 even though a next row exists.
    while (top < 30 && Tables().GetBlessLevel(top + 1))
        ++top;

    LoadOne(BlessType::Gold, top, Tables().GetBlessLevel(top)->Exp - 1);
    Blessings.BlessAddExp(BlessType::Gold);
    EXPECT_EQ(Blessings.BlessLevelByType(BlessType::Gold), top);
    // At the top level the experience is not turned into a level, but the blessing still starts,
    // with 0 seconds used.
    EXPECT_EQ(Blessings.BlessAlreadyTimeByType(BlessType::Gold), 0);

    LoadOne(BlessType::Vip, top, Tables().GetBlessLevel(90 + top)->Exp - 1);
    Blessings.AddAdCount();
    EXPECT_EQ(Blessings.BlessLevelByType(BlessType::Vip), top);
}

TEST_F(BlessingsTest, AWatchedAdIsSavedAtOnceAndCountsFromTheNextRebuild)
{
    LoadOne(BlessType::Vip, 1, Tables().GetBlessLevel(91)->Exp - 1);
    Blessings.AddAdCount();
    EXPECT_THAT(TakeEvents(), ElementsAre("BlessInfo"));
    // The level has gone up and is saved, but the additions still hold the value of row 91. Any
    // rebuild, here by the Gold blessing, brings in row 92.
    EXPECT_EQ(Blessings.GetAllAddition().At(PropType::HP), Tables().GetBlessLevel(91)->Addition2);

    Blessings.BlessAddExp(BlessType::Gold);
    EXPECT_EQ(Blessings.GetAllAddition().At(PropType::HP), Tables().GetBlessLevel(92)->Addition2);
}

TEST_F(BlessingsTest, OnlyTheLastingPurchaseStartsAllThree)
{
    // Neither a broadcast without an id nor one for 6001 may start a blessing.
    Events().Broadcast(GameDataEvents::SHOP_DATA_CHANGED);
    Events().Broadcast(GameDataEvents::SHOP_DATA_CHANGED, 6001);
    EXPECT_EQ(Blessings.MinTime(), -1);
    EXPECT_TRUE(Blessings.HaveRed());

    Events().Broadcast(GameDataEvents::SHOP_DATA_CHANGED, 6002);
    EXPECT_FALSE(Blessings.HaveRed());
}

}

/*
 * Checks the institute's timer texts, charges and ads while a research runs. SetUp writes the
 * table, launches, fills the wallet and starts the first research, so each test begins with that
 * research paid for. The tests then move the stored time or the clock to reach the moment they
 * need.
 */
#include "Game/Views/Mine/InstituteView.h"

#include "Game/Data/Rollover.h"
#include "Tests/Game/Views/Mine/MineScreenTest.h"

namespace Tests
{
namespace
{

class InstituteViewTest : public MineScreenTest<InstituteView>
{
protected:
    /// The first research takes 25 hours, and runs.
    void SetUp() override
    {
        // The table counts in minutes: 1500 / 60 = 25 hours, shown as one day and one hour.
        WriteTable("mineResearch", R"({"1": {"researchTime": "1500,1500,1500"}})");
        Start();
        Hold(ResourceType::MineCube, 100);
        Hold(ResourceType::Gem, 10000);
        Open();
        Call("OnViewUpBtnClicked");
    }

    static InstituteInfo& Institute() { return *Player().InstituteInfo; }
    // Two days back is more than the 25 hours, so the research is due without the clock moving.
    static void LetItRunOut() { Institute().Time = Now().AddDays(-2).ToFileTime(); }
};

TEST_F(InstituteViewTest, TimesOfADayOrMoreNameTheDays)
{
    EXPECT_EQ(TextOf("TimeTxt"), "01d 01:00:00");
    Run(1.5);
    EXPECT_EQ(TextOf("ResearchTimeTxt"), "01d 00:59:59");
}

TEST_F(InstituteViewTest, NothingIsChargedTwiceOrForAResearchThatHasEnded)
{
    Call("OnViewUpBtnClicked");
    // 100 - 20 = 80: the tap in SetUp was charged and the one above was not.
    EXPECT_EQ(Held(ResourceType::MineCube), 80);

    LetItRunOut();
    Call("OnViewSpeedBtnClicked");
    Call("OnViewSpeedBtnClicked");
    EXPECT_EQ(Held(ResourceType::Gem), 10000);
    EXPECT_EQ(Institute().Researchs.At(1).Level, 1);
}

TEST_F(InstituteViewTest, AnAdThatOutlastsTheResearchChangesNothing)
{
    Desktop::Sandbox::Get().Answers = Desktop::Sandbox::Manner::Ask;
    Call("OnViewAdBtnClicked");
    LetItRunOut();
    Run(5);
    EXPECT_EQ(Institute().Researchs.At(1).Level, 1);
    EXPECT_EQ(Institute().ShowAdTime, 0);
    EXPECT_EQ(Institute().Time, 0);
}

TEST_F(InstituteViewTest, TheAdsComeBackAtMidnight)
{
    // The next day: the ads of the day that a store is made in last until the second midnight.
    Start(Rollover::SixClock().AddSeconds(42 * 3600 - 20));
    Institute().Time = Now().ToFileTime();
    Open();
    // One tap more than the day's four ads shows that the count stops at four.
    for (int ad = 0; ad < 5; ++ad)
    {
        Call("OnViewAdBtnClicked");
        Run(0.5);
    }
    EXPECT_EQ(Institute().ShowAdTime, 4);
    EXPECT_EQ(TextOf("AdTxt"), "(0/4)");
    // The test started 20 seconds before midnight and the ads took 5 * 0.5 = 2.5 seconds, so 25
    // more cross it.
    Run(25);
    EXPECT_EQ(TextOf("AdTxt"), "(4/4)");
}

}
}

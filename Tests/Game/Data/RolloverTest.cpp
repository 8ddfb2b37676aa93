/*
 * Checks which daily allowances are refilled when the player returns after a local midnight or
 * 06:00. Most tests use up the allowances at one moment, reload at another and look at what came
 * back: dungeon videos stand for the midnight refill, boss keys for the one at 06:00. The suite
 * runs in a zone with clock changes, because the days there last 23 or 25 hours.
 */
#include "Game/Data/Rollover.h"
#include "Engine/Core/Clock.h"
#include "Game/Data/Progress/LevelInfo.h"
#include "Tests/Game/Support/PlayerTest.h"

namespace Tests
{
namespace
{

/// In a zone whose clocks go forward on 2027-03-28 and back on 2027-10-31.
class Rollovers : public PlayerTest
{
protected:
    static void SetUpTestSuite()
    {
        // The zone belongs to the whole process, so the old value is kept and put back for the
        // suites that follow. The C library takes up a changed TZ through tzset.
        if (const char* zone = std::getenv("TZ"))
            s_zone = zone;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }

    static void TearDownTestSuite()
    {
        // A TZ that was not set is removed again, since an empty value would not mean the same as
        // none.
        s_zone ? setenv("TZ", s_zone->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

    static DateTime At(int month, int day, int hour, int minute = 0)
    {
        return DateTime::Local(2027, month, day, hour, minute);
    }

    void BeginAndUseUpAllowances(DateTime now)
    {
        Upload();
        Relaunch(now);
        // An emptied LevelInfo drops the stamps of the case before, which may lie later than this
        // one's start.
        SetSavedText("LevelInfo", "");
        Await(BeginLoad());
        Player().LevelInfo->SetCaveDungeonVideoRemain(0);
        Player().UseRes(ResourceType::BossKey, Player().GetRes(ResourceType::BossKey), SpendSource::None);
    }

    static bool HasAds() { return Player().LevelInfo->CaveDungeonVideoRemain() > 0; }
    static bool HasKeys() { return Player().GetRes(ResourceType::BossKey) > 0; }

private:
    static inline std::optional<std::string> s_zone;
};

TEST_F(Rollovers, AStartCatchesUpOnTheBoundariesThatWereMissed)
{
    struct Case
    {
        const char* Name;
        DateTime Left, Back;
        bool Midnight, SixClock;
    };
    // Adding 24 hours to a stamp would fail here. From midnight on 28 March to 00:10 the next day
    // is 23 hours 10 minutes, yet a midnight was crossed; from 06:00 on 30 October to 05:30 the
    // next day is 24 and a half hours, yet 06:00 was not.
    for (const Case& away :
         std::vector<Case>{{"same day", At(1, 5, 7), At(1, 5, 23, 59), false, false},
                           {"over midnight", At(1, 5, 23), At(1, 6, 5, 59), true, false},
                           {"over 06:00", At(1, 6, 5), At(1, 6, 6), false, true},
                           {"ten days", At(1, 5, 12), At(1, 15, 12), true, true},
                           {"a 23-hour day", At(3, 28, 12), At(3, 29, 0, 10), true, false},
                           {"23 hours to 06:00", At(3, 27, 12), At(3, 28, 6, 10), true, true},
                           {"the end of a 25-hour day", At(10, 31, 7), At(10, 31, 23, 30), false, false},
                           {"25 hours to 06:00", At(10, 30, 12), At(10, 31, 5, 30), true, false},
                           {"clock set back", At(1, 15, 12), At(1, 10, 12), false, false}})
    {
        BeginAndUseUpAllowances(away.Left);
        ReloadAt(away.Back);
        EXPECT_EQ(HasAds(), away.Midnight) << away.Name;
        EXPECT_EQ(HasKeys(), away.SixClock) << away.Name;
    }
}

TEST_F(Rollovers, TheRunningClockRefillsOnceEvenWhenItFiresEarly)
{
    BeginAndUseUpAllowances(At(1, 5, 23, 59));
    // The crossing is reported at 23:59, a minute early, and still refills. After the reload at
    // 00:01 the same midnight must not count twice.
    Player().DayCross(1, true);
    EXPECT_TRUE(HasAds());

    Player().LevelInfo->SetCaveDungeonVideoRemain(0);
    ReloadAt(At(1, 6, 0, 1));
    Player().DayCross(1, true);
    EXPECT_FALSE(HasAds());
}

TEST_F(Rollovers, TheKeyRefillTakesNoKeyAway)
{
    BeginAndUseUpAllowances(At(1, 5, 12));
    Player().OnGetResource(ResourceType::GoldKey, 3, GainSource::None);
    ReloadAt(At(1, 6, 12));
    // Boss keys rise from 0 to 2. Gold keys, given 3 more beforehand, stay at 5; a refill that
    // simply set 2 would take them away.
    EXPECT_EQ(Player().GetRes(ResourceType::BossKey), 2);
    EXPECT_EQ(Player().GetRes(ResourceType::GoldKey), 5);
}

TEST_F(Rollovers, AWeekBeginsWhenAMondayIsAmongTheDaysCrossed)
{
    // The date is the last day crossed, and the count reaches back from it. 4 January 2027 is a
    // Monday: six days up to Sunday the 10th begin on the 5th and miss it, seven include it.
    EXPECT_TRUE(Rollover::CrossesMonday(At(1, 4, 0), 1));
    EXPECT_FALSE(Rollover::CrossesMonday(At(1, 5, 0), 1));
    EXPECT_FALSE(Rollover::CrossesMonday(At(1, 10, 0), 6));
    EXPECT_TRUE(Rollover::CrossesMonday(At(1, 10, 0), 7));
}

}
}

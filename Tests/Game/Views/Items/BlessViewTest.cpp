/*
 * Loads blessings in chosen states straight into the player's data, then opens the screen and
 * checks its timers, buttons and card order. The fixture writes elapsed time rather than remaining
 * time, which lets a test put a blessing exactly at its end or past it. Screens are closed between
 * states because opening one is what brings an overdue blessing to its end.
 */
#include "Game/Views/Blessings/BlessView.h"

#include "Game/Data/Blessings/BlessInfo.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Tests/Game/Views/Items/GrowthScreenTest.h"

namespace Tests
{
namespace
{

class BlessViewTest : public GrowthScreenTest
{
protected:
    /// Starts the blessings of gold and of attack, with so many seconds left.
    void RunFor(int gold, int attack)
    {
        // `AlreadyTime` counts up in seconds while the duration is in minutes. For a duration of
        // 30 minutes, 100 seconds left is stored as 30 * 60 - 100 = 1700, and -50 left as 1850,
        // beyond the end.
        const auto row = [](BlessType type, int left) {
            return Format(R"("{0}": {"Exp": 1, "Level": 1, "AlreadyTime": {1}})", static_cast<int>(type),
                          BlessInfo::GetDurationTime(type) * 60 - left);
        };
        Load(Blessings, "{" + row(BlessType::Gold, gold) + "," + row(BlessType::Atk, attack) + "}");
    }

    BlessInfo& Blessings = *Player().BlessInfo;
};

TEST_F(BlessViewTest, AnOverdueBlessingEndsAndTheOthersCountOn)
{
    for (const int left : {0, -1, -50})
    {
        RunFor(left, 100);
        auto& view = Open<BlessView>();
        EXPECT_FALSE(Blessings.IsRunning(BlessType::Gold)) << left;
        EXPECT_EQ(TextOf(view, "_Time1Txt"), "");
        EXPECT_EQ(TextOf(view, "_Time2Txt"), "00:01:40");

        // The extra call and the 1.1 seconds after it may take off only one second together, from
        // 1:40 to 1:39.
        Blessings.AddTimeByType(BlessType::Atk);
        Run(1.1);
        EXPECT_EQ(TextOf(view, "_Time2Txt"), "00:01:39");
        Click(view, "CloseBtn");
    }
}

TEST_F(BlessViewTest, NoAdIsAskedForABlessingThatRunsOrIsAtItsTopLevel)
{
    // Without ads, every request counts at once toward the lasting blessing.
    Load(*Player().ShopDataInfo, R"({"6001": {"Count": 1, "Pop": 0, "ActivityTime": 0}})");
    // Blessing 1 is running, 2 is idle at level 30, and 3 is idle at level 1. Only the third may
    // send a request, and its tap also proves that taps on these cards do arrive.
    Load(Blessings, R"({"1": {"Exp": 1, "Level": 1, "AlreadyTime": 5}, "2": {"Exp": 0, "Level": 30, "AlreadyTime": -1},
                        "3": {"Exp": 1, "Level": 1, "AlreadyTime": -1}})");
    auto& view = Open<BlessView>();
    Click(view, "BlessHScrollRect,1,UpBtn");
    Click(view, "BlessHScrollRect,2,UpBtn");
    EXPECT_EQ(Blessings.BlessExpByType(BlessType::Vip), 0);
    EXPECT_FALSE(Blessings.IsRunning(BlessType::Atk));

    Click(view, "BlessHScrollRect,3,UpBtn");
    EXPECT_EQ(Blessings.BlessExpByType(BlessType::Vip), 1);
    EXPECT_TRUE(Blessings.IsRunning(BlessType::CoolDown));
}

TEST_F(BlessViewTest, TheCardsFollowTheOrderOfTheTable)
{
    // Key 2 stands before key 1, so the first card must be the attack blessing. The tap then shows
    // that the button acts on the card's own blessing and not on its position.
    ReplaceTable("blessType", R"({"2": {"name": "Lion Heart", "desc": "ATK", "icon": "icon_bless_atk"},
                                  "1": {"name": "Golden Touch", "desc": "Idle gold", "icon": "icon_bless_gold"},
                                  "3": {"name": "Quick Wits", "desc": "Skill Haste", "icon": "icon_bless_cooldown"},
                                  "4": {"name": "Patron's Favour", "desc": "ATK and HP, for good", "icon": "icon_bless_vip"}})");
    auto& view = Open<BlessView>();
    EXPECT_EQ(TextOf(view, "BlessHScrollRect/Content/_NameTxt"), "Lion Heart");
    Click(view, "BlessHScrollRect,1,UpBtn");
    EXPECT_TRUE(Player().BlessInfo->IsRunning(BlessType::Atk));
    EXPECT_FALSE(Player().BlessInfo->IsRunning(BlessType::Gold));
}

TEST_F(BlessViewTest, TheTickerStopsWithTheScreen)
{
    RunFor(100, 40);
    Click(Open<BlessView>(), "CloseBtn");
    // Loads gold at its end while the screen is closed. A ticker that had outlived the screen
    // would end it within the next three seconds, so gold still counting as running proves that
    // nothing ticked.
    RunFor(0, 40);
    Run(3);
    EXPECT_TRUE(Blessings.IsRunning(BlessType::Gold));
}

}
}

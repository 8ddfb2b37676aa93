/*
 * Checks the hero's screens: page switching, attribute upgrades by tap and hold, the stat list,
 * the talent tree and trait rolls. Tables and levels are changed before a page is opened, so that
 * the page is built from them. The upgrade tests then press a row's button, let time run and
 * compare the attribute's level with the main quest's count. Others read labels and positions
 * straight from the page's nodes.
 */
#include "Game/Data/Hero/PropLevelInfo.h"
#include "Game/Data/Quests/QuestInfo.h"
#include "Game/Data/Traits/TraitInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/CommonUtils.h"
#include "Game/Views/Common/MsgBoxView.h"
#include "Game/Views/Role/PropView.h"
#include "Game/Views/Role/RoleChildView.h"
#include "Game/Views/Role/RoleView.h"
#include "Game/Views/Role/TalentView.h"
#include "Game/Views/Role/TraitView.h"
#include "Tests/Game/Views/Items/GrowthScreenTest.h"

namespace Tests
{
namespace
{

class RoleScreensTest : public GrowthScreenTest
{
protected:
    // Settles first, so that pages still opening or closing have reached their end state when the
    // names are taken.
    std::vector<std::string> OpenViews()
    {
        Settle();
        std::vector<std::string> names;
        for (const Ref<UIView>& view : Screens().OpenedViews())
            names.push_back(view->GetName());
        return names;
    }

    /// The attribute page, with gold for any level. With `levelsLeft`, ATK stands that far below its top.
    PropView& OpenAttributes(int levelsLeft)
    {
        SetRes(ResourceType::Gold, 1e300);
        if (levelsLeft > 0)
        {
            PropLevelInfo& levels = *Player().PropLevelInfo;
            // The level is raised directly instead of through upgrades, so this costs no gold and
            // sends the player through no upgrade steps. Stepping back by levelsLeft then leaves
            // exactly that many to go; with 0 the level is not touched.
            while (!levels.IsMax(PropType::Atk))
                ++levels.ATKLevel;
            levels.ATKLevel -= levelsLeft;
        }
        return Open<PropView>();
    }

    // Starts a long press on the first row and does not release it. The caller ends it, by a
    // release or by closing the page.
    static void Hold(PropView& page)
    {
        page.CallUIEvent("OnViewPropVScrollRectLevelUpBtnGoLongPressed",
                         UIGridClickedData{0, page.Child("PropVScrollRect/LevelUpBtn")});
    }

    static int Counted(QuestActiveId quest) { return Player().QuestInfo->GetQuestMainLineCount(quest); }
};

TEST_F(RoleScreensTest, OnlyThePageAskedForLastStaysOpen)
{
    Screens().OpenView<RoleView>(RoleViewData(9));
    EXPECT_THAT(OpenViews(), ElementsAre("RoleView", "PropView"));

    // The pages are asked for without a pause between them, so earlier ones may still be opening
    // when the next request comes. Only the last, page 6, may remain.
    for (const int page : {4, 5, 3, 0, 6})
        Events().Broadcast(GameDataEvents::MAIN_BOTTOM_CUR_CHANGE, page);
    EXPECT_THAT(OpenViews(), ElementsAre("RoleView", "RoleChildView"));

    // Asks for a page and closes the parent at once; the page must not turn up afterwards.
    Events().Broadcast(GameDataEvents::MAIN_BOTTOM_CUR_CHANGE, 1);
    Screens().CloseView<RoleView>();
    EXPECT_THAT(OpenViews(), IsEmpty());
}

TEST_F(RoleScreensTest, TheTapThatReachesTheTopCountsForItsOwnQuest)
{
    Click(OpenAttributes(1), "PropVScrollRect,1,LevelUpBtn");
    EXPECT_TRUE(Player().PropLevelInfo->IsMax(PropType::Atk));
    // Reaching the top can change which attribute the row holds, so the tap has to be counted for
    // ATK, the one that was raised.
    EXPECT_EQ(Counted(QuestActiveId::EnhanceATK), Player().PropLevelInfo->ATKLevel);
}

TEST_F(RoleScreensTest, AHoldGoesOnWithTheAttributeThatMovesIntoItsRow)
{
    // Two levels are left, so ATK reaches its top during the hold and the remaining steps go to
    // another attribute.
    PropView& page = OpenAttributes(2);
    Hold(page);
    Run(0.55);
    page.CallUIEvent("OnViewPropVScrollRectLevelUpBtnReleased", 0);
    EXPECT_EQ(Counted(QuestActiveId::EnhanceATK), Player().PropLevelInfo->ATKLevel);
    // The steps after ATK's top have to count for HP, not for the attribute the hold began with.
    EXPECT_EQ(Counted(QuestActiveId::EnhanceHP), 4);
}

TEST_F(RoleScreensTest, AHoldSpeedsUpSavesOnceAndEndsWithTheScreen)
{
    Hold(OpenAttributes(0));
    // Drops the events so far, so that the count at the end covers just the hold and the closing.
    TakeEvents();
    Run(2);
    const int slow = Player().PropLevelInfo->ATKLevel;
    Run(2);
    const int level = Player().PropLevelInfo->ATKLevel;
    // The second two seconds have to bring nearly twice the level reached after the first two.
    // With slow at 20, at least 2 * 20 - 4 = 36 more levels are needed.
    EXPECT_GE(level - slow, 2 * slow - 4);

    Screens().CloseView<PropView>();
    // The button was never released, so a hold that outlived its screen would raise the level
    // during this second.
    Run(1);
    EXPECT_EQ(Player().PropLevelInfo->ATKLevel, level);
    // Many levels were gained, but the data is announced once and not once per level.
    EXPECT_EQ(std::ranges::count(TakeEvents(), "PropLevelInfo"), 1);
}

TEST_F(RoleScreensTest, TheHerosStatListShowsARateAPlainValueOrNothing)
{
    const double atk = Player().HeroInfo->GetPropByType(PropType::Atk);
    const std::string name = Tables().GetProp(PropType::Atk)->Name;
    // Percent 1 shows the value times 100 with a percent sign, 2 the plain value, and 3 leaves the
    // text blank. An attack of 5, for instance, reads as 500%, as 5, or as nothing.
    for (const auto& [percent, value] : {std::pair(1, CommonUtils::DoubleToString(atk * 100) + "%"),
                                         std::pair(2, CommonUtils::DoubleToString(atk)), std::pair(3, std::string())})
    {
        SCOPED_TRACE(percent);
        Edit(Tables().GetProp(PropType::Atk)).Percent = percent;
        RoleChildView& page = Open<RoleChildView>();
        Click(page, "ShowPropBtn");
        std::vector<std::string> shown;
        for (const Ref<Text>& label : page.Node().GetComponentsInChildren<Text>())
        {
            // The list is searched by the attribute's name, and the value is read from the label
            // beside it. With Percent 3 the row is still found, with an empty value.
            if (label->Node().Name == "_NameTxt" && label->GetText() == name)
                shown.push_back(label->Node().Parent()->Require("_ValueTxt").GetComponent<Text>()->GetText());
        }
        EXPECT_THAT(shown, ElementsAre(value));
        Screens().CloseView<RoleChildView>();
        Settle();
    }
}

TEST_F(RoleScreensTest, TheTalentTreeFollowsItsTable)
{
    // Node 4 now depends on nodes 2 and 3. The edit comes before the page opens, so the lines are
    // drawn from it.
    Edit(Tables().GetMastery(4)).Pre = {2, 3};
    const TalentView& page = Open<TalentView>();
    const auto x = [&](const char* name) { return page.Child(name).LocalPosition().x; };
    EXPECT_EQ(x("Node4"), x("Node5"));
    // A line's picture is centred between the two nodes it joins.
    EXPECT_FLOAT_EQ(x("Line3_4Img"), (x("Node3") + x("Node4")) / 2);
    // Node 1 is not in the edited list, so no line may lead from it to node 4.
    EXPECT_FALSE(page.Node().FindDescendant("Line1_4Img"));
}

TEST_F(RoleScreensTest, ARareTraitIsRolledAwayOnlyAfterAYes)
{
    TraitInfo& traits = *Player().TraitInfo;
    SetRes(ResourceType::TraitCoin, 100);
    // The quality is raised so that rolling this trait away asks for a yes first.
    Edit(Tables().GetTrait(traits.GetTraitIdByIndex(1))).Quality = 7;
    TraitView& page = Open<TraitView>();
    // Cancel comes first, while the full 100 coins and the rare trait are still there; the yes
    // then spends the cost of one roll.
    for (const auto& [answer, coins] :
         {std::pair("CancelBtn", 100), std::pair("SureBtn", 100 - traits.GetTraitRandomCost())})
    {
        Click(page, "ChangeBtn");
        Click(*Screens().GetOpenedView<MsgBoxView>(), answer);
        EXPECT_EQ(Player().GetRes(ResourceType::TraitCoin), coins);
    }
}

}
}

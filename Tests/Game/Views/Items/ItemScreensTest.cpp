/*
 * Tests the skill, partner, gear and relic screens in states set directly in the player's data,
 * the gates and the tables. Data is arranged before a view opens, taps go through its guide paths,
 * and the checks read either the texts and objects shown or the data behind them. Several tests
 * change the data under an open view and step a frame to see what it redraws.
 */
#include "Game/Data/Items/PartnerInfo.h"
#include "Game/Data/Items/SkillInfo.h"
#include "Game/Data/Relics/RelicInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Views/Common/MsgPopView.h"
#include "Game/Views/Gear/GearView.h"
#include "Game/Views/Gear/RelicDetailsView.h"
#include "Game/Views/Partners/PartnerInfoView.h"
#include "Game/Views/Skills/SkillInfoView.h"
#include "Game/Views/Skills/SkillView.h"
#include "Tests/Game/Views/Items/GrowthScreenTest.h"

namespace Tests
{
namespace
{

using ItemScreensTest = GrowthScreenTest;

TEST_F(ItemScreensTest, ALockedSiteTakesNoSkillUntilProgressOpensIt)
{
    SkillInfo& skills = *Player().SkillInfo;
    for (const int gate : {2, 3, 4, 5, 6})
        SetGate(gate, false);
    skills.AddSkills({2101, 2102}, -1);
    // Sites count from 0 here but from 1 in the tap paths, so `SkillGrid,2` below means site 1.
    skills.EquipSkill(0, 2101);

    auto& page = Open<SkillView>();
    Click(page, "SkillVScrollRect,2,SkillItemBtn");
    Click(*Screens().GetOpenedView<SkillInfoView>(), "EquipBtn");
    Click(page, "SkillGrid,2,SkillItemBtn");
    EXPECT_TRUE(Screens().GetOpenedView<MsgPopView>());
    // The refused tap leaves the choice of a site pending, so the same skill can be placed by the
    // later tap without being picked again.
    EXPECT_TRUE(page.Child("UpMaskBtn").IsActive());
    EXPECT_FALSE(skills.FindSite(2102));

    // The gate opens between two events of one frame.
    Events().Broadcast(GameDataEvents::MAINLINE_CHANGED);
    // A page that kept the gate's state from the first event would still draw the site as locked
    // after the step.
    SetGate(2, true);
    Events().Broadcast(GameDataEvents::LEVEL_BATTLE_PASS);
    Step();
    EXPECT_TRUE(page.Child("SkillGrid").Child(1).Require("_AddGameObj").IsActive());

    Click(page, "SkillGrid,2,SkillItemBtn");
    EXPECT_EQ(skills.FindSite(2102), 1);
    EXPECT_FALSE(page.Child("UpMaskBtn").IsActive());
}

TEST_F(ItemScreensTest, ASecondTapOnUpgradeKeepsTheResultsOfTheFirst)
{
    SkillInfo& skills = *Player().SkillInfo;
    skills.AddSkill(2101, Tables().GetSkillLevel(1, 1)->Cost, -1);
    skills.SetOpenId(2101);
    auto& card = Open<SkillInfoView>();
    // Both taps go straight to `GuideClick`, since the fixture's `Click` would settle the screen
    // between them. The second must not empty or extend the list that the first one filled.
    card.GuideClick("UpgradeBtn");
    card.GuideClick("UpgradeBtn");
    EXPECT_THAT(skills.GetLevelUpList(), ElementsAre(2101));
}

TEST_F(ItemScreensTest, APartnersCardTakesEmptyTagsAndACostOfNothing)
{
    // Splitting this text at the commas gives an empty piece on either side of the 2. Only tag 2
    // may appear, with no lookup of an empty one.
    Edit(Tables().GetPartner(3101)).Flg = ",2,";
    // With nothing owned and nothing needed, the progress is 0 out of 0, which the card has to
    // show without dividing by the cost.
    Edit(Tables().GetPartnerLevel(1, 1)).Cost = 0;
    Player().PartnerInfo->SetOpenId(3101);
    const auto& card = Open<PartnerInfoView>();
    EXPECT_EQ(TextOf(card, "TagGrid/TypeTxt"), Tables().GetPartnerTag(2)->Name);
    EXPECT_EQ(TextOf(card, "SliderCountTxt"), "0/0");
}

TEST_F(ItemScreensTest, TheGearPagesWithoutContentKeepTheShownPageOnceTheirTabsOpen)
{
    SetGate(60, true);
    SetGate(61, true);
    auto& view = Open<GearView>();
    Click(view, "TglGroup,2");
    const SceneObject& list = view.Child("GearVScrollRect").Require("Content");
    // Takes a snapshot of the page as text: the addition line, then the level of each cell. It
    // reads the cells anew on every call, so it sees a rebuilt list.
    const auto shown = [&] {
        std::vector<std::string> texts{TextOf(view, "_AdditionTxt")};
        for (const SceneObject* cell : list.Children())
            texts.push_back(cell->Require("_LevelTxt").GetComponent<Text>()->GetText());
        return texts;
    };
    const std::vector<std::string> armour = shown();

    for (const char* page : {"TglGroup,4", "TglGroup,5"})
    {
        Click(view, page);
        EXPECT_FALSE(Screens().GetOpenedView<MsgPopView>()) << page;
        // A change of the data rebuilds the shown page as it was.
        Events().Broadcast(GameDataEvents::GAME_DATA_CHANGED, std::string("GearInfo"));
        Step();
        EXPECT_TRUE(view.Child("_GearGameObj").IsActive()) << page;
        EXPECT_FALSE(view.Child("_RelicGameObj").IsActive()) << page;
        EXPECT_EQ(shown(), armour) << page;
    }
}

TEST_F(ItemScreensTest, RelicDetailsKeepNoIndexFromTheLastOpeningOrBeyondTheList)
{
    RelicInfo& relics = *Player().RelicInfo;
    relics.UnLockRelic(true);
    relics.SetShowRelicType(1);
    auto& view = Open<RelicDetailsView>();
    Click(view, "TglGroup,4");
    // The sixth tab lies beyond the list for this type, so relic 104, chosen by the tab before,
    // has to stay.
    Click(view, "TglGroup,6");
    EXPECT_EQ(TextOf(view, "_NameTxt"), Tables().GetRelic(104)->Name);
    Click(view, "CloseBtn");

    // The type is set before opening. An index left from the first opening would select the fourth
    // relic of type 2 instead of 201.
    relics.SetShowRelicType(2);
    EXPECT_EQ(TextOf(Open<RelicDetailsView>(), "_NameTxt"), Tables().GetRelic(201)->Name);
}

}
}

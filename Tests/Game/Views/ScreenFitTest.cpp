/*
 * Measures the screens as the game lays them out and checks that toasts, banners, fingers and
 * figures do not cover what the player has to read or press. The helpers turn scene nodes into
 * rectangles in screen units, with the origin in the middle, and Overlap or an intersection
 * compares them. A test launches the game, brings up the two things that could collide, waits
 * until both show and then compares. Many tests first assert that a piece is showing, since a
 * hidden one would prove nothing. Rectangles are snapshots, so moving pieces are measured again
 * after time has run.
 */
#include "Engine/Animation/Rig.h"
#include "Engine/Animation/RigGraphic.h"
#include "Engine/Render/Sprite.h"
#include "Game/Data/Hero/PropLevelInfo.h"
#include "Game/Data/Institute/InstituteInfo.h"
#include "Game/Data/Items/PartnerInfo.h"
#include "Game/Data/Progress/GuideInfo.h"
#include "Game/Data/Wallet/AssetsInfo.h"
#include "Game/Views/Common/MsgPopView.h"
#include "Game/Views/Dungeons/SnowDungeonRewardView.h"
#include "Game/Views/Idle/OfflineRewardView.h"
#include "Game/Views/Mine/InstituteView.h"
#include "Game/Views/Passes/ActivityCenterView.h"
#include "Game/Views/Role/RoleChildView.h"
#include "Game/Views/Role/TalentView.h"
#include "Game/Views/Role/TraitView.h"
#include "Tests/Game/Support/SessionTest.h"

namespace Tests
{
namespace
{

/// Controls that must be seen whole, on the screens as the game lays them out.
struct ScreenFitTest : SessionTest
{
    // Settles after opening, so the rectangles read next belong to the finished layout and not to
    // a view on its way in.
    template <class View, class... Data>
    void Show(Data... data)
    {
        Screens().OpenView<View>(data...);
        Settle();
    }

    template <class View>
    void Hide()
    {
        Screens().CloseView<View>();
        Settle();
    }

    // The order of the two makes no difference.
    static bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

    /// A dialog's frame with its ribbon and close button.
    static std::vector<Rect> Heading(std::string_view view)
    {
        // The title is the text, and its parent the ribbon behind it, so the parent's rectangle is
        // the one to keep clear.
        const SceneObject& title = At(Format("{0}/Title", view));
        return {title.Parent()->ScreenRect(), At(Format("{0}/CloseBtn", view)).ScreenRect()};
    }

    // The content's parent is the whole panel, margins included.
    static Rect Frame(std::string_view view) { return At(Format("{0}/Content", view)).Parent()->ScreenRect(); }

    static Rect Toast() { return At("MsgPopView/Strip").ScreenRect(); }

    /// What the power banner's plate covers, flame and all.
    static Rect Banner() { return At("CombatChangeView/_CombatGameObj/Room").ScreenRect(); }

    /// A piece with what hangs out of it, such as a button's caption or red dot.
    static Rect Whole(std::string_view path)
    {
        const SceneObject& piece = At(path);
        Rect rect = piece.ScreenRect();
        // Adding both corners of a part stretches the rectangle over it: a piece from 0 to 100
        // with a part from 90 to 120 gives 0 to 120. Only direct children are taken in, hidden
        // ones among them.
        for (const SceneObject* part : piece.Children())
            rect = rect.Including(part->ScreenRect().Min).Including(part->ScreenRect().Max);
        return rect;
    }

    /// Inside the screen, and not touching its edges, where it would look cut off.
    static bool OnScreen(const Rect& rect)
    {
        // Four units are kept free at each edge. With a half width of 100, for example, a
        // rectangle may run from -96 to 96.
        const Vec2 inner = ScreenSize / 2.0F - 4.0F;
        return rect.Intersection(Rect{-inner, inner}) == rect;
    }

    /// What an actor's rig draws now.
    static Rect Drawn(const SceneObject& actor)
    {
        const SceneObject& body = actor.Require("Body");
        const RigGraphic& rig = *body.GetComponent<RigGraphic>();
        Rect drawn;
        // The rig is posed at its present animation and time, so the answer holds for this frame
        // and changes as the actor moves.
        for (const PosedSprite& sprite : rig.GetRig()->Pose(rig.CurrentAnimation(), rig.Time()))
        {
            // A picture is centred on its place, so it reaches half its size each way. It is then
            // moved by the sprite's place in the body and by the body's place on the screen.
            const Vec2 half = sprite.Picture->Size() * 0.5F;
            const Rect part = body.LocalToScreen() * (sprite.Place * Rect{-half, half});
            // The first part replaces the empty rectangle. Stretching that one instead would take
            // in its default corner as well. A rig that draws nothing gives an empty answer, which
            // overlaps nothing.
            drawn = drawn.IsEmpty() ? part : drawn.Including(part.Min).Including(part.Max);
        }
        return drawn;
    }
};

TEST_F(ScreenFitTest, EveryPerksPageButtonIsWhollyInSightOnTheFirstPageAndTheLast)
{
    Launch();
    for (const ActivityCenterPage page : {ActivityCenterPage::LevelFunds, ActivityCenterPage::LifeCard})
    {
        Show<ActivityCenterView>(ActivityCenterViewData(page));
        const Rect sight = At("ActivityCenterView/TitleGrid").Parent()->ScreenRect();
        for (const char* button : {"LevelFundsBtn", "MineFundsBtn", "PartnerFundsBtn", "MonthCardBtn", "LifeCardBtn"})
        {
            const Rect rect = At(Format("ActivityCenterView/{0}", button)).ScreenRect();
            EXPECT_EQ(rect.Intersection(sight), rect) << static_cast<int>(page) << ' ' << button;
        }
        // Closed before the next round, so that the view is opened anew on the other page.
        Hide<ActivityCenterView>();
    }
}

TEST_F(ScreenFitTest, TheCounterOnATallHeroPageLeavesTheQuestBarWhole)
{
    Launch();
    // Measured before a page covers it, and compared with both pages below.
    const Rect quest = At("DorvoMainView/MainLineBtn").ScreenRect();
    Show<TalentView>();
    EXPECT_FALSE(Overlap(At("TalentView/CoinTxt").Parent()->ScreenRect(), quest));
    // The plate's first child is checked apart, because it can stick out beyond the plate.
    EXPECT_FALSE(Overlap(At("TalentView/CoinTxt").Parent()->Child(0).ScreenRect(), quest));
    Hide<TalentView>();
    Show<TraitView>();
    EXPECT_FALSE(Overlap(At("TraitView/_ResTxt").Parent()->ScreenRect(), quest));
    EXPECT_FALSE(Overlap(At("TraitView/_TotalResImg").ScreenRect(), quest));
}

TEST_F(ScreenFitTest, AToastLeavesTheHeroInSightAndAnOpenDialogWhole)
{
    Launch();
    const Rect hero = Drawn(At("DorvoMainView/Party/hero_41101"));
    // An empty or tiny figure would pass the overlap check below without proving anything.
    ASSERT_GT(hero.Size().y, 60);
    ShowToast("Equipped!");
    Settle();
    EXPECT_FALSE(Overlap(Toast(), hero));
    EXPECT_FALSE(Overlap(Toast(), At("DorvoMainView/MainLineBtn").ScreenRect()));
    // Lets the toast go before the dialogs are tried, so that each round measures a toast of its
    // own.
    Run(1.5);

    for (const char* view : {"MailView", "SetView", "GiftCodeView"})
    {
        Screens().OpenViewByName(view);
        Settle();
        ShowToast("Upgraded!");
        Settle();
        // The whole frame is compared here, not just the heading.
        EXPECT_FALSE(Overlap(Toast(), Frame(view))) << view;
        Run(1.5);
        Screens().CloseView(Screens().GetOpenedViewByName(view));
        Settle();
    }
}

TEST_F(ScreenFitTest, ThePowerBannerLeavesTheTitleAndCloseButtonOfAnOpenDialogWhole)
{
    Launch();
    // Gold for the upgrades below, each of which raises the power and so brings up the banner.
    Player().OnGetResource(ResourceType::Gold, 1e6, GainSource::None);
    // A function and not a stored rectangle, because the banner is measured at several moments in
    // each round.
    const auto banner = [] { return At("CombatChangeView/_CombatGameObj/Room").ScreenRect(); };
    for (const char* view : {"MailView", "SevenLoginView", "SetView", "BulletinBoardView", "GiftCodeView"})
    {
        Screens().OpenViewByName(view);
        Settle();
        Player().PropLevelInfo->Upgrade(PropType::Atk);
        // A short wait brings the banner up; a long one would let it leave again.
        Run(0.1);
        ASSERT_TRUE(Shows("CombatChangeView/_CombatGameObj")) << view;
        for (const Rect& heading : Heading(view))
            EXPECT_FALSE(Overlap(banner(), heading)) << view;
        // Keeping clear of the heading must not push the banner over the top edge, which is at
        // half the screen's height.
        EXPECT_LE(banner().Max.y, ScreenSize.y / 2) << view;

        // A toast beside it is left whole too.
        ShowToast("Upgraded!");
        Settle();
        // A second rise in power brings the banner up while the toast is showing.
        Player().PropLevelInfo->Upgrade(PropType::HP);
        Run(0.1);
        EXPECT_FALSE(Overlap(banner(), Toast())) << view;
        // Both have to be gone before the next dialog, or its round would measure leftovers.
        Run(2);
        Screens().CloseView(Screens().GetOpenedViewByName(view));
        Settle();
    }
}

TEST_F(ScreenFitTest, TheHoardOfALostSnowRushOpensBelowTheDefeatTip)
{
    Launch();
    Main().StartSnowDungeonBattle();
    // A new hero falls long before the time is up.
    RunUntil([] { return Screens().GetOpenedView<SnowDungeonRewardView>() && !Screens().HaveProcessingView(); });
    // The tip has to be showing still when the hoard has opened, or there would be nothing to keep
    // clear.
    ASSERT_TRUE(Shows("DorvoMainView/_LoseTipsGameObj"));
    // The words are measured one by one, not the tip's panel, so empty parts of the panel may be
    // covered.
    for (const Ref<Text>& words : At("DorvoMainView/_LoseTipsGameObj").GetComponentsInChildren<Text>())
    {
        for (const Rect& hoard :
             {At("SnowDungeonRewardView/Title").Parent()->ScreenRect(), Frame("SnowDungeonRewardView")})
            EXPECT_FALSE(Overlap(words->Node().ScreenRect(), hoard)) << words->GetText();
    }
}

TEST_F(ScreenFitTest, ThePowerBannerThatTheHoardRaisesLeavesTheDefeatTipsWordsWhole)
{
    Launch();
    Main().StartSnowDungeonBattle();
    RunUntil([] { return Shows("DorvoMainView/_LoseTipsGameObj"); });
    // The hoard's goods raise the power as the tip comes, and the hoard opens below it while it shows.
    int shown = 0;
    // The banner and the hoard come and go while the tip shows, so the check is made on each frame
    // until the tip leaves.
    while (Shows("DorvoMainView/_LoseTipsGameObj"))
    {
        if (Shows("CombatChangeView/_CombatGameObj"))
        {
            ++shown;
            // An assertion ends the test at the first bad frame instead of reporting the same
            // overlap for each one after it.
            for (const Ref<Text>& words : At("DorvoMainView/_LoseTipsGameObj").GetComponentsInChildren<Text>())
                ASSERT_FALSE(Overlap(Banner(), words->Node().ScreenRect())) << words->GetText() << ' ' << shown;
            ASSERT_TRUE(OnScreen(Banner())) << shown;
        }
        Step();
    }
    // Guards the loop: the banner must have been beside the tip for more than 60 frames, or the
    // checks above hardly ran.
    EXPECT_GT(shown, 60);
    EXPECT_TRUE(Screens().GetOpenedView<SnowDungeonRewardView>());
}

TEST_F(ScreenFitTest, AFinishedResearchsToastAndBannerLeaveTheInstitutesStatusAndButtonsWhole)
{
    Launch();
    Player().GuideInfo->FinishAllGuides();
    // The research is paid in cubes, so they have to be there before the button is used.
    Player().AssetsInfo->SetResourcesCount(static_cast<int>(ResourceType::MineCube), 100, GainSource::None);
    Show<InstituteView>();
    Screens().GetOpenedView<InstituteView>()->CallUIEvent("OnViewUpBtnClicked");
    Settle();
    // Moves the stored time one day back, which makes the research due without running the clock
    // that long.
    Player().InstituteInfo->Time = Now().AddDays(-1).ToFileTime();
    // Waits for the toast and for views to finish opening, so that the rectangles are final.
    RunUntil([] { return Screens().GetOpenedView<MsgPopView>() && !Screens().HaveProcessingView(); });
    Run(0.1);
    ASSERT_TRUE(Shows("CombatChangeView/_CombatGameObj"));
    ASSERT_TRUE(Shows("InstituteView/UpBtn"));

    const Rect status = At("InstituteView/IdleGameObj").Parent()->ScreenRect();
    // The rectangles have no names, so a failure prints its position in the list: 0 is the status,
    // 6 the text after the upgrade.
    int index = 0;
    for (const Rect& read :
         {status, Whole("InstituteView/UpBtn"), At("InstituteView/CloseBtn").ScreenRect(),
          At("InstituteView/CoinTxt").Parent()->ScreenRect(), At("InstituteView/NameTxt").ScreenRect(),
          At("InstituteView/BeforeTxt").ScreenRect(), At("InstituteView/AfterTxt").ScreenRect()})
    {
        EXPECT_FALSE(Overlap(Toast(), read)) << index;
        EXPECT_FALSE(Overlap(Banner(), read)) << index;
        ++index;
    }
    // The two come up together, so they have to leave each other whole as well.
    EXPECT_FALSE(Overlap(Banner(), Toast()));
    EXPECT_TRUE(OnScreen(Banner()));
    EXPECT_TRUE(OnScreen(Toast()));
}

TEST_F(ScreenFitTest, AToastAndThePowerBannerLeaveWhatIsReadOnThePageBelowWhole)
{
    // Opens the pass and the daily tasks from the start, so that their buttons stand on the main
    // screen.
    WriteTable("levelUnlock", R"({"46": {"unlockType": -1}, "47": {"unlockType": -1}})");
    Launch();
    Player().OnGetResource(ResourceType::Gold, 1e6, GainSource::None);
    // Kept as the actor and not as a rectangle, because it moves; Drawn measures it anew for each
    // check.
    const SceneObject& hero = At("DorvoMainView/Party/hero_41101");
    ASSERT_TRUE(Shows("DorvoMainView/PermitBtn"));

    // After a swap, the new hero's name and portrait.
    Show<RoleChildView>();
    ShowToast("Equipped!");
    Settle();
    for (const char* piece : {"RoleChildView/_NameTxt", "RoleChildView/_HeadImg"})
        EXPECT_FALSE(Overlap(Toast(), At(piece).ScreenRect())) << piece;
    EXPECT_FALSE(Overlap(Toast(), Drawn(hero)));
    // The toast is given time to go, so that the trait page is measured with its own.
    Run(1.5);
    Hide<RoleChildView>();

    // After a roll, the trait rolled and the coins left; the power changed too, and its banner shows beside.
    Show<TraitView>();
    ShowToast("New traits rolled!");
    // Raised right after the toast is asked for, so that toast and banner show at the same time.
    Player().PropLevelInfo->Upgrade(PropType::Atk);
    Run(0.1);
    // Time does not move during the checks below, so one measurement serves them.
    const Rect banner = At("CombatChangeView/_CombatGameObj/Room").ScreenRect();
    // The buttons are measured with their captions and dots, which hang out of them.
    for (const Rect& read :
         {At("TraitView/TraitVScrollRect").Child(0).ScreenRect(), At("TraitView/_ResTxt").Parent()->ScreenRect(),
          Whole("DorvoMainView/PermitBtn"), Whole("DorvoMainView/TaskBtn"), Drawn(hero)})
    {
        EXPECT_FALSE(Overlap(Toast(), read));
        EXPECT_FALSE(Overlap(banner, read));
    }
    EXPECT_FALSE(Overlap(banner, Toast()));
}

TEST_F(ScreenFitTest, TheBlessingFingerLeavesTheLevelBarAndTheBossRushPanelWhole)
{
    Launch();
    const Rect finger = At("DorvoMainView/_BlessGuideGameObj/Hand").ScreenRect();
    // Parts of the main screen that stand near the finger, checked one by one so that a failure
    // names the part.
    for (const char* panel : {"DorvoMainView/_LevelInfoPanel/_DifficultyTxt", "DorvoMainView/_LevelPanel",
                              "DorvoMainView/_BossRushPanel", "DorvoMainView/GoldBtn"})
        EXPECT_FALSE(Overlap(finger, At(panel).ScreenRect())) << panel;
}

TEST_F(ScreenFitTest, TheIdleRewardsFingerLeavesItsCaptionTheLevelAndTheButtonsBesideWhole)
{
    // Opens the features whose buttons stand beside the idle rewards; a button that is missing
    // could not be covered.
    WriteTable("levelUnlock", R"({"43": {"unlockType": -1}, "47": {"unlockType": -1}, "50": {"unlockType": -1},
                                  "52": {"unlockType": -1}})");
    Launch();
    ASSERT_TRUE(Shows("DorvoMainView/ActivityBtn"));
    const Rect finger = At("DorvoMainView/_LineGuideGameObj/Hand").ScreenRect();
    for (const char* text : {"DorvoMainView/LineBtn/Caption", "DorvoMainView/RoleInfoBtn/Level"})
        EXPECT_FALSE(Overlap(finger, At(text).ScreenRect())) << text;
    for (const char* button : {"DorvoMainView/ActivityBtn", "DorvoMainView/TaskBtn"})
    {
        const SceneObject& whole = At(button);
        EXPECT_FALSE(Overlap(finger, whole.ScreenRect())) << button;
        // The parts are compared singly, so the finger may still stand in a gap between a button
        // and its caption.
        for (const SceneObject* part : whole.Children())
            EXPECT_FALSE(Overlap(finger, part->ScreenRect())) << button << ' ' << part->Name;
    }
}

TEST_F(ScreenFitTest, FivePartnersStandClearOfTheSideButtons)
{
    // The five partner sites, and the side buttons: the book, the pass, daily tasks, idle rewards, the challenge.
    WriteTable("levelUnlock", R"({"10": {"unlockType": -1}, "11": {"unlockType": -1}, "12": {"unlockType": -1},
                                  "13": {"unlockType": -1}, "14": {"unlockType": -1}, "43": {"unlockType": -1},
                                  "46": {"unlockType": -1}, "47": {"unlockType": -1}, "50": {"unlockType": -1},
                                  "52": {"unlockType": -1}})");
    Launch();
    const std::vector<int> partners{3101, 3102, 3103, 3104, 3105};
    // The partners have to be owned before they can be put on their sites.
    Player().PartnerInfo->AddPartners(partners, 0);
    for (int site = 0; site < 5; ++site)
        Player().PartnerInfo->Equip(site, partners.at(site));
    // Announced once, after the five sites are filled, and followed by three seconds for the
    // partners to take their places.
    Events().Broadcast(GameDataEvents::PARTNER_CHANGE);
    Run(3);

    int seen = 0;
    for (const SceneObject* actor : At("DorvoMainView/Party").Children())
    {
        // The party holds the hero too, who is not measured here.
        if (!actor->Name.starts_with("partner_"))
            continue;
        ++seen;
        const Rect body = Drawn(*actor);
        for (const char* column : {"LeftLayout", "LeftLayout2"})
        {
            for (const SceneObject* button : At(Format("DorvoMainView/{0}", column)).Children())
            {
                // With its caption, which hangs below it.
                Rect whole = button->ScreenRect();
                for (const SceneObject* part : button->Children())
                    whole = whole.Including(part->ScreenRect().Min).Including(part->ScreenRect().Max);
                // A button that is switched off still has a rectangle, so it is left out here.
                if (button->IsActive())
                    EXPECT_FALSE(Overlap(body, whole)) << actor->Name << ' ' << button->Name;
            }
        }
        // Standing clear must not be won by leaving the screen: a partner's centre has to stay
        // right of the left edge.
        EXPECT_GE(body.Center().x, -ScreenSize.x / 2) << actor->Name;
    }
    // Without this count the test would pass with partners missing, since the loop would skip
    // their checks.
    EXPECT_EQ(seen, 5);
    EXPECT_TRUE(Shows("DorvoMainView/BookBtn"));
}

TEST_F(ScreenFitTest, IdleLootCountsStandInsideTheirCells)
{
    // The first launch leaves a player behind at this time. The second comes 36000 / 3600 = 10
    // hours later, which is the absence that the loot is paid for.
    const DateTime start = Now();
    Launch(start);
    Launch(start.AddSeconds(36000));
    Screens().OpenView<OfflineRewardView>();
    Settle();
    const SceneObject& list = At("OfflineRewardView/GearVScrollRect/Content");
    // An empty list would pass the loop without a single check.
    ASSERT_GT(list.ChildCount(), 0);
    for (const SceneObject* cell : list.Children())
    {
        const Rect box = cell->ScreenRect();
        const Rect count = cell->Require("_SliderTxt").ScreenRect();
        // Equal only if the count lies wholly within its cell.
        EXPECT_EQ(count.Intersection(box), count);
    }
}

}
}

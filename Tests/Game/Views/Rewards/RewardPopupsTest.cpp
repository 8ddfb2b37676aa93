/*
 * Grants rewards and checks the pop-ups that show them, the icons that fly to the counters and the
 * contents of boxes. A grant goes in through CommonUtils, and its pop-ups come one after another
 * as CloseAll closes them. Several tests edit the tables first, or count what is there beforehand,
 * and then judge the difference. Rectangles and positions are in screen units with the origin in
 * the middle.
 */
#include "Framework/Runtime/UI/Lists/UIGrid.h"
#include "Game/Data/Items/GearInfo.h"
#include "Game/Data/Items/PartnerInfo.h"
#include "Game/Data/Items/SkillInfo.h"
#include "Game/Utility/Boxes.h"
#include "Game/Utility/Grants.h"
#include "Game/Views/Rewards/AssetTipsView.h"
#include "Game/Views/Rewards/CollectRewardFlyView.h"
#include "Game/Views/Rewards/MoreRewardView.h"
#include "Game/Views/Rewards/NewItemView.h"
#include "Game/Views/Rewards/RoleGetView.h"
#include "Tests/Game/Views/Items/GrowthScreenTest.h"

namespace Tests
{
namespace
{

// Grants are keyed by ResourceType, so the asset ids of items are cast to it here and cast back
// where a view or OpenBox wants the plain id.
constexpr auto Chest = static_cast<ResourceType>(201);
constexpr auto RareWeapon = static_cast<ResourceType>(1112);
constexpr auto Wren = static_cast<ResourceType>(41102);

class RewardPopupsTest : public GrowthScreenTest
{
protected:
    /// Closes the pop-ups as a starting tutorial does, until no more come. Answers their names.
    std::vector<std::string> CloseAll()
    {
        std::vector<std::string> names;
        // Closing one pop-up can let the next one open, so the screens settle before each look.
        // The loop ends when a settled look finds none.
        for (Settle(); !Screens().OpenedViews().empty(); Settle())
        {
            for (const Ref<UIView>& view : Screens().OpenedViews())
                names.push_back(view->GetName());
            Screens().CloseOtherView(UILayer::Tip);
        }
        return names;
    }

    // Sums the copies of gear, skills and partners, the kinds a box can hold. Tests compare it
    // before and after a grant, so what the player starts with does not matter.
    static int CopiesHeld()
    {
        int copies = 0;
        for (const auto& [id, gear] : Tables().GetGearConfig())
            copies += Player().GearInfo->GearCountById(id);
        // Both maps have the same type, so one loop can walk them through pointers.
        for (const auto* items : {&Player().SkillInfo->SkillInfos(), &Player().PartnerInfo->PartnerInfos()})
        {
            for (const auto& [id, item] : *items)
                copies += item.Count;
        }
        return copies;
    }
};

TEST_F(RewardPopupsTest, AGrantShowsNewItemsThenTheListThenBoxesThenHeroes)
{
    // The hero and the chests are named first but show last, so the sequence comes from the kind
    // of reward and not from the order of the grant.
    CommonUtils::GetAssets({{Wren, 1}, {Chest, 2}, {ResourceType::Gold, 10}, {RareWeapon, 1}}, GainSource::None);
    EXPECT_THAT(CloseAll(),
                ElementsAre("NewItemView", "MoreRewardView", "BoxRewardView", "BoxRewardView", "RoleGetView"));
}

TEST_F(RewardPopupsTest, ANewItemsCardShowsItsCountOfOne)
{
    Screens().OpenView<NewItemView>(NewItemData(static_cast<int>(RareWeapon)));
    Settle();
    const NewItemView& card = *Screens().GetOpenedView<NewItemView>();
    EXPECT_TRUE(card.Child("Grid/CountTxt").IsActiveInHierarchy());
    EXPECT_EQ(TextOf(card, "Grid/CountTxt"), "1");
}

TEST_F(RewardPopupsTest, AmountsThatNoPlayerCouldTakeAreRefusedAndNotListed)
{
    CommonUtils::GetAssets({{Chest, 1e12},
                            {ResourceType::Gold, std::numeric_limits<double>::quiet_NaN()},
                            {ResourceType::Gem, std::numeric_limits<double>::infinity()},
                            {ResourceType::Drill, 3}},
                           GainSource::None);
    // One error for each refused amount: the 1e12 chests, the NaN and the infinity. The three
    // drills remain as the one entry in the list.
    EXPECT_THAT(TakeErrors(), testing::SizeIs(3));
    Settle();
    const auto& list = *Screens().GetOpenedView<MoreRewardView>();
    EXPECT_EQ(list.Child("ItemGrid").ChildCount(), 1);
    EXPECT_THAT(CloseAll(), ElementsAre("MoreRewardView"));
}

TEST_F(RewardPopupsTest, GrantsThatOverlapLoseNoBoxAndRepeatNoCard)
{
    const int before = CopiesHeld();
    CommonUtils::GetAssets({{RareWeapon, 1}, {Chest, 2}}, GainSource::None);
    CommonUtils::GetAssets({{ResourceType::Gem, 1}, {Chest, 1}}, GainSource::None);
    // The first two grants meet before a pop-up has settled; the third arrives while pop-ups are
    // already open.
    Settle();
    CommonUtils::GetAssets({{ResourceType::Gold, 1}, {Chest, 1}}, GainSource::None);

    const auto shown = CloseAll();
    EXPECT_EQ(std::ranges::count(shown, "NewItemView"), 1);
    EXPECT_EQ(std::ranges::count(shown, "MoreRewardView"), 3);
    // One weapon and 2 + 1 + 1 = 4 chests, each holding as many copies as its Param says.
    EXPECT_EQ(CopiesHeld() - before, 1 + 4 * Tables().GetAsset(Chest)->Param);
}

TEST_F(RewardPopupsTest, ConfirmingTwiceGoesOnOnceAndFliesOnlyWhatIsListed)
{
    const SceneObject& sheet = Open<CollectRewardFlyView>().Node();
    // The sheet may have children of its own, so icons in flight are counted from here.
    const int idle = sheet.ChildCount();
    int exits = 0;
    // Resource 3 is listed without an icon flying and resource 2 with one. Since the count is
    // taken from the same start, the 1 also shows that the first list left nothing behind.
    for (const auto& [id, flights] : {std::pair(3, 0), std::pair(2, 1)})
    {
        Screens().OpenView<MoreRewardView>(
            MoreRewardViewData({{RewardType::Resource, id, 5}}, Unowned{[&] { ++exits; }}));
        Settle();
        MoreRewardView& list = *Screens().GetOpenedView<MoreRewardView>();
        list.GuideClick("SureBtn");
        list.GuideClick("SureBtn");
        EXPECT_EQ(sheet.ChildCount() - idle, flights);
    }
    // Two lists were confirmed twice each, and each may call its exit once.
    EXPECT_EQ(exits, 2);
}

TEST_F(RewardPopupsTest, GoldFromAPopupGoesRoundTheTitleAboveItAndLandsOnItsCounter)
{
    CollectRewardFlyView& sheet = Open<CollectRewardFlyView>();
    const int idle = sheet.Node().ChildCount();
    // The start lies below the title and within its width, so a path straight up would cross it.
    sheet.FlyCoin(Vec2(-90, 160) / ScreenUnitsPerWorldUnit, false);

    // Where the title of a pop-up of the common size stands.
    const Rect title{{-190, 360}, {190, 430}};
    int seen = 0;
    for (int frame = 0; frame < 60; ++frame)
    {
        Step();
        // Children from idle on are the icons that this flight added.
        for (int i = idle; i < sheet.Node().ChildCount(); ++i)
        {
            const SceneObject& icon = sheet.Node().Child(i);
            // Without this count the test would pass if no icon had ever been shown.
            seen += icon.IsActive() ? 1 : 0;
            EXPECT_FALSE(icon.IsActive() && title.Contains(icon.ScreenPosition())) << frame;
        }
    }
    EXPECT_GT(seen, 0);
    // Icons may remain as children after landing, but they have to be switched off.
    for (int i = idle; i < sheet.Node().ChildCount(); ++i)
        EXPECT_FALSE(sheet.Node().Child(i).IsActive());
}

TEST_F(RewardPopupsTest, ABoxHoldsItsCountAndTakesTheBestQualityThatReachesTheDraw)
{
    // The first and third qualities can both match the draw, and the third, the better one, has to
    // win.
    Edit(Tables().GetSummonWidget(1)).Probabilitys = {1'000'000, 0, 1'000'000, 0, 0, 0};
    // An empty box, a single copy, and enough copies that some may share an entry, which is why
    // the counts are added up.
    for (const int size : {0, 1, 40})
    {
        Edit(Tables().GetAsset(Chest)).Param = size;
        double copies = 0;
        for (const Reward& item : CommonUtils::OpenBox(static_cast<int>(Chest), GainSource::None))
        {
            copies += item.Count;
            EXPECT_EQ(Tables().GetAsset(item.Id)->Quality, 3);
            EXPECT_EQ(Tables().GetAsset(item.Id)->Type, static_cast<int>(item.Type));
        }
        EXPECT_EQ(copies, size);
    }
}

TEST_F(RewardPopupsTest, ATipStaysOnTheScreenAndABundlesItemsHaveTipsOfTheirOwn)
{
    SceneObject& target = Open<CollectRewardFlyView>().Node().CreateChild("Target");
    // One place near the left edge and one near the top right corner, where a bubble centred on
    // its target could leave the screen.
    for (const Vec2 place : {Vec2(-340, 0), Vec2(340, 580)})
    {
        target.SetScreenPosition(place);
        Screens().OpenView<AssetTipsView>(AssetTipsViewData(301, target));
        Settle();
        AssetTipsView& tip = *Screens().GetOpenedView<AssetTipsView>();
        const Rect bubble = tip.Child("Bubble").ScreenRect();
        // The larger overhang of the two sides counts: a bubble from -300 to 50 gives 300, which
        // has to be less than half the width.
        EXPECT_LT(std::max(-bubble.Min.x, bubble.Max.x), ScreenSize.x / 2);
        EXPECT_LT(bubble.Max.y, ScreenSize.y / 2);

        // The second entry of the bundle opens a tip of its own, which names the item and not the
        // bundle.
        tip.Child<UIGrid>("ItemGrid").GetChildByIndex(1)->GuideClick("AssetTipBtn");
        Settle();
        EXPECT_EQ(TextOf(*Screens().GetOpenedView<OneAssetTipsView>(), "NameTxt"), "Drill");
        Screens().CloseOtherView(UILayer::Tip);
        Settle();
    }
}

TEST_F(RewardPopupsTest, AHerosModelGoesWithItsPopup)
{
    Screens().OpenView<RoleGetView>(RoleGetViewData(static_cast<int>(Wren)));
    Settle();
    RoleGetView& view = *Screens().GetOpenedView<RoleGetView>();
    EXPECT_EQ(view.Child("Parent").ChildCount(), 1);
    CloseAll();
    // Closing has to clear the model from the view's Parent node.
    EXPECT_EQ(view.Child("Parent").ChildCount(), 0);
}

}
}

/*
 * Taps through the summon page, its result screen and the ad box, and checks that experience, gems
 * and ad counts change once per accepted tap. The fixture opens the page before the test body
 * runs, so table edits and resources set there reach a page that is already open.
 */
#include "Engine/UI/Controls/Slider.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Game/Data/Shops/ShopInfo.h"
#include "Game/Views/Rewards/NewItemView.h"
#include "Game/Views/Shop/ShopRewardView.h"
#include "Game/Views/Shop/ShopView.h"
#include "Game/Views/Shop/SummonBoxView.h"
#include "Tests/Game/Views/Items/GrowthScreenTest.h"

namespace Tests
{
namespace
{

class SummonScreensTest : public GrowthScreenTest
{
protected:
    ShopInfo& Lines = *Player().ShopInfo;
    ShopView& Page = Open<ShopView>();
};

TEST_F(SummonScreensTest, TapsWhileAResultOpensOrClosesSummonNothing)
{
    Edit(Tables().GetSummonWidget(2)).Probabilitys = {1000000, 0, 0, 0, 0, 0}; // No card of a new rare item.
    // Gems for 100 full summons rule out a lack of gems as the reason why a tap does nothing.
    SetRes(ResourceType::Gem, 100.0 * Summons::Full.Price());
    Page.GuideClick("SummonGrid,1,SummonBtn");
    Page.GuideClick("SummonGrid,1,MostSummonBtn");
    RunUntil([] { return static_cast<bool>(Screens().GetOpenedView<ShopRewardView>()); });
    ShopRewardView& result = *Screens().GetOpenedView<ShopRewardView>();
    EXPECT_EQ(Lines.ShopExps.At(0), 11);

    Settle();
    result.GuideClick("SummonBtn");
    // A normal summon adds 11 experience. The one tap after Settle is accepted, while those during
    // the transition and after the close button are not, hence 22 and two normal prices below.
    while (Screens().HaveProcessingView())
    {
        result.GuideClick("MostSummonBtn");
        Step();
    }
    result.GuideClick("CloseBtn");
    result.GuideClick("SummonBtn");
    EXPECT_EQ(Lines.ShopExps.At(0), 22);
    EXPECT_EQ(Player().GetRes(ResourceType::Gem), 100.0 * Summons::Full.Price() - 2 * Summons::Normal.Price());
}

TEST_F(SummonScreensTest, EachNewRareItemHasItsCardBeforeTheResult)
{
    Edit(Tables().GetSummonWidget(2)).Probabilitys = {0, 0, 0, 0, 0, 1000000};
    Lines.AddExp(2, 11);
    SetRes(ResourceType::Gem, Summons::Full.Price());
    Click(Page, "SummonGrid,3,MostSummonBtn");
    // The cards come one at a time, and each must be closed before the next. The result may open
    // only after the last, so its absence is checked before every card.
    for (size_t card = 0; card < Lines.GetProbabilities(2, 6).size(); ++card)
    {
        EXPECT_FALSE(Screens().GetOpenedView<ShopRewardView>());
        Run(2);
        Screens().GetOpenedView<NewItemView>()->Close();
        Settle();
    }
    EXPECT_TRUE(Screens().GetOpenedView<ShopRewardView>());
    EXPECT_THAT(Player().GetNewItems(), IsEmpty());
}

TEST_F(SummonScreensTest, TheBoxSummonsOnceEvenWhenNoAdHoldsItUp)
{
    Player().ShopDataInfo->CountPurchase(ShopDataInfo::AdFree, 1);
    Click(Page, "SummonGrid,2,ADSummonBtn");
    SummonBoxView& box = *Screens().GetOpenedView<SummonBoxView>();
    box.GuideClick("ADBtn");
    Click(box, "ADBtn");
    EXPECT_THAT(Lines.AdCounts, ElementsAre(0, 1, 0));
    EXPECT_FALSE(Screens().GetOpenedView<SummonBoxView>());
}

TEST_F(SummonScreensTest, TheTopLevelHasAFullBarAndAdSummonsStopGrowing)
{
    for (const std::string& cost : Split(ConstText("SUMMON_LVUP_COUNTS"), ','))
        Lines.AddExp(0, ParseInt(cost));
    Lines.AdPlayTimes[0] = 30;
    Run(0.2);
    EXPECT_EQ(Page.Child<Slider>("SummonGrid/Slider").Value(), 1);
    EXPECT_EQ(TextOf(Page, "SummonGrid/ExpCountTxt"), "Max");
    EXPECT_EQ(TextOf(Page, "SummonGrid/ADTxt"), "Summon 35");
}

}
}

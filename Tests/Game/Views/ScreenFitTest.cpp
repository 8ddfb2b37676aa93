#include "Game/Views/Passes/ActivityCenterView.h"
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

    static bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }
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
        Hide<ActivityCenterView>();
    }
}

TEST_F(ScreenFitTest, TheCounterOnATallHeroPageLeavesTheQuestBarWhole)
{
    Launch();
    const Rect quest = At("DorvoMainView/MainLineBtn").ScreenRect();
    Show<TalentView>();
    EXPECT_FALSE(Overlap(At("TalentView/CoinTxt").Parent()->ScreenRect(), quest));
    EXPECT_FALSE(Overlap(At("TalentView/CoinTxt").Parent()->Child(0).ScreenRect(), quest));
    Hide<TalentView>();
    Show<TraitView>();
    EXPECT_FALSE(Overlap(At("TraitView/_ResTxt").Parent()->ScreenRect(), quest));
    EXPECT_FALSE(Overlap(At("TraitView/_TotalResImg").ScreenRect(), quest));
}

}
}

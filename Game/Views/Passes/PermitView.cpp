/*
 * Runs the frame around the two pages of the pass: the tabs, the title with its hero and remaining
 * time, the level progress and the buy button. m_curIndex decides which page is visible and which
 * panels fill themselves, so it is set before they are called. Opening starts two timers, one that
 * keeps refreshing tabs and tasks and one that counts down and closes the view at the season's
 * end. If the season is already over, nothing is filled and the view closes once opened.
 */
#include "Game/Views/Passes/PermitView.h"

#include "Engine/Tasks/Scheduler.h"
#include "Framework/Runtime/TimeManager.h"
#include "Game/BattleLogic/TemplateCache.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Offers/PassInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Views/Passes/PermitBuyView.h"

namespace Game::inline Views
{
namespace
{

constexpr const char* SeasonTicker = "PermitViewTicker";
constexpr const char* TaskTicker = "PermitTaskTicker";
constexpr int Banners = 3;

std::string SeasonTimeText(double secondsLeft)
{
    // From a day upwards the text gives days and hours, below that hours, minutes and seconds:
    // 93784 seconds are 1 day and 2 hours, 3725 are 1 hour, 2 minutes and 5 seconds.
    const int seconds = std::max(ToInt(secondsLeft), 0);
    const int hours = seconds / 3600;
    if (hours >= 24)
        return ToText(hours / 24) + Word("Day") + ToText(hours % 24) + Word("Hour");
    return ToText(hours) + Word("Hour") + ToText(seconds / 60 % 60) + Word("Minutes") + ToText(seconds % 60) +
           Word("Time1");
}

}

DORVO_COMPONENT(PermitView);

void PermitView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewNotPermitBtnClicked);
    DORVO_HANDLER(handlers, OnViewNotTaskBtnClicked);
    DORVO_HANDLER(handlers, OnViewBuyBtnClicked);
    DORVO_HANDLER(handlers, OnViewPermitGridLeftRewardBtnGoClicked);
    DORVO_HANDLER(handlers, OnViewPermitGridRightRewardBtnGoClicked);
    DORVO_HANDLER(handlers, OnViewMoreBoxBtnClicked);
    DORVO_HANDLER(handlers, OnViewTaskVScrollRectGetBtnGoClicked);
}

void PermitView::OnViewOpenAnimationBegin()
{
    m_hasEnded = !Player().PassInfo->IsShowPassBtn();
    // The steps below read the current season's config, so they are skipped; OnViewOpened sees the
    // flag and arranges the closing.
    if (m_hasEnded)
        return;

    for (const auto event : {GameDataEvents::DAY_SPAN, GameDataEvents::SIX_COLICK_SPAN})
        SubscribeView(event, {this, &PermitView::OnDayCross});
    // The page comes first, because the reward panels return early on any other. InitContentPos
    // comes after InitPermitPanel, since it reads the map of rewards filled there.
    m_curIndex = Page::Rewards;
    InitToggleBtn();
    InitTitleRemainTime();
    InitTaskProgress();
    InitPermitPanel();
    InitBuyBtn();
    InitMoreBox();
    InitContentPos();
}

void PermitView::OnViewOpened()
{
    // A view cannot close until its opening has returned.
    if (m_hasEnded)
        Scheduler::Get().Post(Action(this, &PermitView::OnSeasonEnded));
}

void PermitView::OnViewClosed()
{
    // Makes the first fill after another opening start the task list afresh.
    m_taskRefresh = false;
    Timers().StopTimer(SeasonTicker);
    Timers().StopTimer(TaskTicker);
    UIView::OnViewClosed();
    Events().Broadcast(GameDataEvents::MAIN_BTN_REFRESH);
    Events().Broadcast(GameDataEvents::REFRESH_MAIN_RED);
}

// Called by two events and by each tick of the task timer. On the rewards page only the tabs are
// refreshed, as InitTaskPanel returns early there.
void PermitView::OnDayCross()
{
    InitToggleBtn();
    InitTaskPanel();
}

const PassConfig& PermitView::Season()
{
    return *Tables().GetPassConfig(Player().PassInfo->PassId());
}

void PermitView::InitToggleBtn()
{
    const bool onRewards = m_curIndex == Page::Rewards;
    // Only the yes or no of PermitHaveRed is used; the index it writes is dropped.
    int permitIndex = 0;
    RefreshView(Bind()
                    .Show("CurPermitBtn", onRewards)
                    .Show("NotPermitBtn", !onRewards)
                    .Show("CurTaskBtn", !onRewards)
                    .Show("NotTaskBtn", onRewards)
                    .Show("PermitRedGameObj", Player().PassInfo->PermitHaveRed(permitIndex))
                    .Show("TaskRedGameObj", Player().PassInfo->TaskHaveRed())
                    .Show("PermitRewardPanel", onRewards)
                    .Show("TaskPanel", !onRewards));
    UIHeroAsync().Forget();
}

void PermitView::InitTitleRemainTime()
{
    double secondsLeft = 0;
    // The result is used without a test, so this may run only while a season is on, which the
    // opening has checked.
    const PassConfig& season = *Player().PassInfo->GetCurPassConfig(secondsLeft);
    // The banners repeat every three seasons: id 4 gives banner 2, and id 6 gives banner 1.
    RefreshView(Bind()
                    .Text("TitleTxt", season.Name)
                    .Image("BannerRawImg", Format("banner_pass_{0}", season.Id % Banners + 1))
                    .Image("HeroImg", Tables().GetHero(season.Dorvo)->Icon));
    RefreshTime();
    Timers().AddFixedTimeTicker(TaskTicker, 0, {this, &PermitView::OnDayCross}, {}, 1000);
    // Seconds are turned into the timer's milliseconds, so 90 seconds are passed as 90000. Each
    // tick redraws the remaining time, and the end of the countdown closes the view.
    Timers().AddCountdownTicker(SeasonTicker, ToLong(secondsLeft) * 1000, {this, &PermitView::RefreshTime},
                                {this, &PermitView::OnSeasonEnded}, 1000, true);
}

void PermitView::RefreshTime()
{
    double secondsLeft = 0;
    Player().PassInfo->GetCurPassConfig(secondsLeft);
    RefreshView(Bind().Text("TimeTxt", SeasonTimeText(secondsLeft)));
}

void PermitView::OnSeasonEnded()
{
    m_hasEnded = true;
    Close();
}

Task<> PermitView::UIHeroAsync()
{
    const int heroId = Season().Dorvo;
    // This runs with every refresh of the tabs. The id is stored before loading starts, so further
    // calls for the same hero return here, both during the load and after it.
    if (std::exchange(m_heroId, heroId) == heroId)
        co_return;
    Destroy(std::exchange(m_heroGo, {}));

    const std::string name = "hero_" + ToText(heroId);
    const auto prefab = co_await TemplateCache::Get().LoadAsync(name);
    // The hero may have changed while this one loaded. If 3 was asked for and then 5, m_heroId is
    // 5 when 3 arrives, and 3 is dropped instead of appearing beside it.
    if (IsDestroyed() || m_heroId != heroId)
        co_return;
    m_heroGo = prefab->Instantiate(Child("Title/HeroParentGameObj"));
    m_heroGo->Name = name;
    // The negative x scale mirrors the model, with its size unchanged.
    m_heroGo->SetScale({-0.22F, 0.22F});
    m_heroGo->SetLocalPosition({0, 0});
}

void PermitView::InitTaskProgress()
{
    // Receives the experience gained within the current level, which is drawn against the cost of
    // one level.
    int remain = 0;
    const int level = Player().PassInfo->GetPassLevel(remain);
    const int perLevel = ConstInt("PASS_Chest_Exp");
    RefreshView(Bind()
                    .Slider("TaskSlider", Ratio(remain, perLevel))
                    .Text("TaskSliderTxt", Format("{0}/{1}", remain, perLevel))
                    .Text("ProgressTxt", level));
}

// The price comes from the pop-up's own method, so the button and the pop-up agree. Once the pass
// is bought the button is gray and its handler opens nothing.
void PermitView::InitBuyBtn()
{
    RefreshView(
        Bind().Text("PriceTxt", PermitBuyView::PriceText()).Button("BuyBtn").Gray(Player().PassInfo->IsBoughtPass()));
}

void PermitView::OnViewNotPermitBtnClicked()
{
    // Set before the refreshes, which would otherwise return early. The rewards panels are not
    // filled while the tasks page is shown, so they are brought up to date here.
    m_curIndex = Page::Rewards;
    InitToggleBtn();
    InitPermitPanel();
    InitMoreBox();
}

void PermitView::OnViewNotTaskBtnClicked()
{
    m_curIndex = Page::Tasks;
    InitToggleBtn();
    InitTaskPanel();
}

void PermitView::OnViewBuyBtnClicked()
{
    if (!Player().PassInfo->IsBoughtPass())
        Screens().OpenView<PermitBuyView>(PermitBuyViewData({this, &PermitView::OnBuyViewClosed}));
}

// A dismissed pop-up has changed nothing. After a purchase the button, the locks on the paid side
// and the red marks are drawn again.
void PermitView::OnBuyViewClosed(bool bought)
{
    if (!bought)
        return;
    InitTaskProgress();
    InitBuyBtn();
    InitPermitPanel();
    InitMoreBox();
    InitToggleBtn();
}

}

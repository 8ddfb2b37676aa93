/*
 * Lists the challenge's banner while it runs, and an empty notice otherwise. Opening the screen
 * and a change of day both go through OnDayCross, which updates the activity data before the list
 * is filled. In between, a ticker calls RefreshList alone to keep the time current, until the
 * screen closes.
 */
#include "Game/Views/Activities/ActivityView.h"

#include "Framework/Runtime/TimeManager.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/Activities/ActivityInfo.h"
#include "Game/Data/Activities/SevenChallengeInfo.h"
#include "Game/Data/Activities/SevenLoginInfo.h"
#include "Game/Data/GameDataManager.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/Unlocks.h"
#include "Game/Views/Activities/ActivityTime.h"
#include "Game/Views/Activities/SevenChallengeView.h"

namespace Game::inline Views
{
namespace
{

constexpr const char* Ticker = "ActivityViewTicker";

Binding ChallengeBanner(double secondsLeft)
{
    // Stays empty unless a condition fails, and is read only by the lock panel, which is hidden
    // while the gate is open.
    std::string tip;
    const bool isOpen = CommonUtils::GetLevelUnlockValue(ActivityInfo::SevenChallengeGate, tip);
    return Bind()
        .Image("IconRawImg", "ui_bg_97")
        .Text("NameTxt", Word("Activity1"))
        .Text("TimeTxt", ActivityTimeText(secondsLeft))
        .Show("RedPointGameObj",
              CommonUtils::GetLevelUnlockValue(SevenLoginInfo::Gate) && Player().SevenChallengeInfo->GetIsRedPoint())
        .Panel("LockPanel", Bind().Text("LockTxt", tip))
        .Shown(!isOpen);
}

}

DORVO_COMPONENT(ActivityView);

void ActivityView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewActivityVScrollRectEnterBtnClicked);
}

void ActivityView::OnViewOpenAnimationBegin()
{
    SubscribeView(GameDataEvents::DAY_SPAN, {this, &ActivityView::OnDayCross});
    OnDayCross();
    Timers().AddFixedTimeTicker(Ticker, 0, {this, &ActivityView::RefreshList}, {}, 100);
}

void ActivityView::OnViewClosed()
{
    Timers().StopTimer(Ticker);
    UIView::OnViewClosed();
}

void ActivityView::OnDayCross()
{
    Player().ActivityInfo->UpdateActivityInfo();
    // Makes the next fill start the list afresh instead of keeping its place.
    m_isRefresh = false;
    RefreshList();
}

void ActivityView::RefreshList()
{
    const double secondsLeft = ChallengeSecondsLeft();
    const bool isRunning = secondsLeft > 0;
    Binding view;
    // The exchange yields the old flag and sets it, so the first fill after a reset is not in
    // place and later ones are. It stands left of the && so that it also runs when nothing is
    // running.
    view.Control("ActivityVScrollRect").Animated(false).InPlace(std::exchange(m_isRefresh, true) && isRunning);
    if (isRunning)
        view.Item(ChallengeBanner(secondsLeft));
    RefreshView(view.Show("EmptyGameObj", !isRunning));
}

void ActivityView::OnViewActivityVScrollRectEnterBtnClicked(int index)
{
    Close();
    // The list holds one banner at most, so index 0 is the only one with a screen to open.
    if (index == 0)
        Screens().OpenView<SevenChallengeView>();
}

}

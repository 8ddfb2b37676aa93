/*
 * Decides which offer buttons and red dots are visible and which offer opens on its own. The
 * methods read the player data afresh at each call instead of keeping copies, so events only have
 * to call them again. The limited packages also need a countdown: RefreshLimitPackageBtn draws the
 * remaining time and restarts the ticker, whose steps redraw it and whose end comes back to the
 * same method.
 */
#include "Game/Views/Main/DorvoMainView.h"
#include "Framework/Runtime/SystemInfoManager.h"
#include "Framework/Runtime/TimeManager.h"
#include "Game/Data/Activities/SevenChallengeInfo.h"
#include "Game/Data/Activities/SevenLoginInfo.h"
#include "Game/Data/Blessings/BlessInfo.h"
#include "Game/Data/Book/BookInfo.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Mail/MailBoxInfo.h"
#include "Game/Data/Offers/CardInfo.h"
#include "Game/Data/Offers/FundsInfo.h"
#include "Game/Data/Offers/PassInfo.h"
#include "Game/Data/Progress/LevelInfo.h"
#include "Game/Data/Quests/DailyTaskInfo.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Game/Utility/UnitTexts.h"
#include "Game/Views/Activities/ActivityTime.h"
#include "Game/Views/Main/MainGate.h"

namespace Game::inline Views
{
namespace
{

constexpr const char* LimitPackageTicker = "LimitShopMainViewTicker";
constexpr int FirstChargePayId = 7001;

bool ShowCharge()
{
    return SystemInfoManager::Instance()->ShowCharge();
}

// Charging must be enabled, the gate open and the product not yet bought: a buy count of 1 already
// ends the offer.
bool IsOffered(int payId, MainGate gate)
{
    return ShowCharge() && Player().ShopDataInfo->GetShopBuyCount(payId) < 1 && IsOpen(gate);
}

// An end time equal to the present still counts as running.
bool HasLimitPackage()
{
    return Player().ShopDataInfo->LimitPackageMaxTime() >= Now();
}

}

void DorvoMainView::RefreshOtherInfo()
{
    if (IsOpen(MainGate::Blessings) && Player().BlessInfo->GetPop() == 0)
    {
        // Marked before the view opens, so that a refresh raised on the way does not open it a
        // second time.
        Player().BlessInfo->SetPop();
        OnViewBuffBtnClicked();
    }
    RefreshRed();
    RefreshBlessTime();
    RefreshView(Bind()
                    .Show("BookBtn", IsOpen(MainGate::Book))
                    .Show("TaskBtn", IsOpen(MainGate::DailyTasks))
                    .Show("ActivityBtn", IsOpen(MainGate::SevenChallenge))
                    .Show("BuffBtn", IsOpen(MainGate::Blessings))
                    .Show("FreeAdBtn", IsOffered(ShopDataInfo::AdFree, MainGate::AdFreeOffer))
                    .Show("FirstChargeBtn", IsOffered(FirstChargePayId, MainGate::FirstCharge))
                    .Show("ActivityCenterBtn", IsOpen(MainGate::ActivityCenter)));
}

// The day clock's ticks call this too, so it should only set visibility and never open a view, as
// RefreshOtherInfo may.
void DorvoMainView::InitOtherBtn()
{
    RefreshView(Bind()
                    .Show("PermitBtn", Player().PassInfo->IsShowPassBtn() && ShowCharge())
                    .Show("AutoLockGameObj", !IsOpen(MainGate::AutoSkills))
                    .Show("LineBtn", IsOpen(MainGate::OfflineReward)));
}

// Without the month card the button is grayed but still visible, and a click on it then explains
// the card.
void DorvoMainView::InitSpeedBtn()
{
    RefreshView(Bind().Show("SpeedBtn", IsOpen(MainGate::BattleSpeed)).Gray(!Player().CardInfo->HaveCard()));
}

void DorvoMainView::RefreshRed()
{
    GameDataManager& player = Player();
    // Tasks go on being finished after the challenge's end, when there is no way left to claim them.
    const bool challengeIsDue = ChallengeSecondsLeft() > 0 && player.SevenChallengeInfo->GetIsRedPoint();
    const bool cardIsDue = player.CardInfo->GetLifeCardRedPoint() || player.CardInfo->GetMonthCardRedPoint();
    RefreshView(Bind()
                    .Show("TaskRedGameObj", player.DailyTaskInfo->RedFlag())
                    .Show("ActivityRedGameObj", challengeIsDue)
                    .Show("BookRedGameObj", player.BookInfo->BookViewRed() > 0)
                    .Show("ActivityCenterRedGameObj", player.FundsInfo->HaveRed() || cardIsDue));
}

void DorvoMainView::RefreshMailRed()
{
    RefreshView(Bind().Show("RoleRedGameObj", Player().MailBoxInfo->HaveRed()));
}

void DorvoMainView::RefreshPermitRed()
{
    int level = 0;
    RefreshView(Bind().Show("PermitGameObj", Player().PassInfo->HaveRed(level)));
}

// The minutes since the last offline time drive both marks. The red dot needs EXTRA_OBTAIN alone;
// the guide also needs the open gate, its own minimum and an early enough quest. If the two limits
// were 10 and 30, 20 minutes would show just the dot.
void DorvoMainView::RefreshLineRed()
{
    const double minutes = Now().SecondsSince(DateTime::FromFileTime(Player().LevelInfo->LastOfflineTime())) / 60;
    const bool isDue = minutes >= ConstDouble("EXTRA_OBTAIN");
    const bool point = isDue && IsOpen(MainGate::OfflineReward) && minutes >= ConstDouble("GUIDE_IDLE_REWARD_TIME") &&
                       IsNewUntil("GUIDE_IDLE_REWARD_COUNT");
    RefreshView(Bind().Show("LineGameObj", isDue).Show("_LineGuideGameObj", point));
}

// Opens one offer at most. The first call sets m_guideBool even if nothing is due, so whichever
// comes first, the opened bottom view or the end of the guide, uses up the chance. The order of
// the branches is the priority: login reward, first charge, limited package.
void DorvoMainView::OpenFightFaceView()
{
    if (std::exchange(m_guideBool, true))
        return;
    if (Player().SevenLoginInfo->GetIsRedPoint())
        OpenSevenLogin();
    else if (IsOffered(FirstChargePayId, MainGate::FirstCharge))
        OnViewFirstChargeBtnClicked();
    else if (ShowCharge() && HasLimitPackage())
        OnViewLimitPackageBtnClicked();
}

void DorvoMainView::OnLimitPackage()
{
    OnViewLimitPackageBtnClicked();
    RefreshLimitPackageBtn();
}

void DorvoMainView::RefreshLimitPackageBtn()
{
    ShowLimitPackageTime();
    StartLimitPackageTime();
}

void DorvoMainView::StartLimitPackageTime()
{
    // A running ticker of the same name would go on with its old length, so it has to be stopped
    // before a new end time can take effect.
    Timers().StopTimer(LimitPackageTicker);
    if (HasLimitPackage())
    {
        const Action show(this, &DorvoMainView::ShowLimitPackageTime);
        // The countdown counts real seconds and the offer ends by the calendar, which may have been put back meanwhile:
        // an end that comes too early counts down again instead of leaving the last time on the button.
        const Action end(this, &DorvoMainView::RefreshLimitPackageBtn);
        // The extra second carries the countdown past the end: with 10.4 seconds left ToLong gives
        // 10 and the ticker runs 11, after which HasLimitPackage is false and the button
        // disappears. After 10 it would still be true.
        const int64_t seconds = ToLong(Player().ShopDataInfo->LimitPackageMaxTime().SecondsSince(Now())) + 1;
        Timers().AddCountdownTicker(LimitPackageTicker, seconds * 1000, show, end, 1000, true);
    }
}

// The button's visibility follows LimitPackageMaxTime but the text follows LimitPackageMinTime, so
// the time shown may end before the button goes.
void DorvoMainView::ShowLimitPackageTime()
{
    const bool isRunning = HasLimitPackage();
    const double seconds = Player().ShopDataInfo->LimitPackageMinTime().SecondsSince(Now());
    RefreshView(Bind()
                    .Show("LimitPackageBtn", isRunning)
                    .Text("_LimitPackageTimeTxt", isRunning ? CommonUtils::TimeLeftText(seconds) : ""));
}

}

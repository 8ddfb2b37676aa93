/*
 * Ties the main view's buttons to the screens they open. Many handlers do nothing but open a view,
 * and a few of these are also called from code when an offer or a reward should appear unasked.
 * The idle-reward and speed buttons look at gates and at the month card first.
 */
#include "Game/Views/Main/DorvoMainView.h"
#include "Game/BattleLogic/Modes/DorvoLevelSystem.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Offers/CardInfo.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Game/Views/Activities/ActivityView.h"
#include "Game/Views/Activities/SevenLoginView.h"
#include "Game/Views/Blessings/BlessView.h"
#include "Game/Views/Book/BookView.h"
#include "Game/Views/Common/MsgBoxView.h"
#include "Game/Views/Idle/FlyBoxView.h"
#include "Game/Views/Idle/OfflineRewardView.h"
#include "Game/Views/Main/MainGate.h"
#include "Game/Views/Menu/DailyTaskView.h"
#include "Game/Views/Menu/SettingView.h"
#include "Game/Views/Passes/ActivityCenterView.h"
#include "Game/Views/Passes/PermitView.h"
#include "Game/Views/Shop/FightFaceShopView.h"
#include "Game/Views/Shop/FirstChargeView.h"
#include "Game/Views/Shop/LimitShopView.h"
#include "Game/Views/Shop/TurntableView.h"

namespace Game::inline Views
{

// Clicks reach their methods through this table, so a new menu button needs an entry here besides
// its method. RegisterHandlers calls this together with the counterpart for the skill bar.
void DorvoMainView::RegisterMenuHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewRoleInfoBtnClicked);
    DORVO_HANDLER(handlers, OnViewGoldBtnClicked);
    DORVO_HANDLER(handlers, OnViewDiamondBtnClicked);
    DORVO_HANDLER(handlers, OnViewTaskBtnClicked);
    DORVO_HANDLER(handlers, OnViewActivityBtnClicked);
    DORVO_HANDLER(handlers, OnViewBookBtnClicked);
    DORVO_HANDLER(handlers, OnViewBuffBtnClicked);
    DORVO_HANDLER(handlers, OnViewLimitPackageBtnClicked);
    DORVO_HANDLER(handlers, OnViewTurntableBtnClicked);
    DORVO_HANDLER(handlers, OnViewPermitBtnClicked);
    DORVO_HANDLER(handlers, OnViewActivityCenterBtnClicked);
    DORVO_HANDLER(handlers, OnViewFirstChargeBtnClicked);
    DORVO_HANDLER(handlers, OnViewFreeAdBtnClicked);
    DORVO_HANDLER(handlers, OnViewFlyBoxBtnClicked);
    DORVO_HANDLER(handlers, OnViewLineBtnClicked);
    DORVO_HANDLER(handlers, OnViewSpeedBtnClicked);
}

void DorvoMainView::OnViewRoleInfoBtnClicked()
{
    Screens().OpenView<SettingView>();
}

void DorvoMainView::OnViewTaskBtnClicked()
{
    Screens().OpenView<DailyTaskView>();
}

void DorvoMainView::OnViewActivityBtnClicked()
{
    Screens().OpenView<ActivityView>();
}

void DorvoMainView::OnViewBookBtnClicked()
{
    Screens().OpenView<BookView>();
}

// RefreshOtherInfo calls this as well, to open the blessings without a click.
void DorvoMainView::OnViewBuffBtnClicked()
{
    Screens().OpenView<BlessView>();
}

void DorvoMainView::OnViewLimitPackageBtnClicked()
{
    Screens().OpenView<LimitShopView>();
}

void DorvoMainView::OnViewTurntableBtnClicked()
{
    Screens().OpenView<TurntableView>();
}

void DorvoMainView::OnViewPermitBtnClicked()
{
    Screens().OpenView<PermitView>();
}

void DorvoMainView::OnViewActivityCenterBtnClicked()
{
    Screens().OpenView<ActivityCenterView>();
}

void DorvoMainView::OnViewFirstChargeBtnClicked()
{
    Screens().OpenView<FirstChargeView>();
}

void DorvoMainView::OnViewFreeAdBtnClicked()
{
    // The data tells the shop view which product to present; RefreshOtherInfo uses the same id to
    // decide whether the button shows.
    Screens().OpenView<FightFaceShopView>(FightFaceShopViewData(ShopDataInfo::AdFree));
}

void DorvoMainView::OnViewFlyBoxBtnClicked()
{
    Screens().OpenView<FlyBoxView>(FlyBoxViewData(m_levelSystem));
    m_levelSystem->TogglePauseFlyBox();
}

void DorvoMainView::OnViewLineBtnClicked()
{
    // The same gate decides in InitOtherBtn whether LineBtn is visible; while it is shut, a click
    // does nothing.
    if (IsOpen(MainGate::OfflineReward))
        Screens().OpenView<OfflineRewardView>();
}

// Explains the battle speed in a message box whose text depends on the month card. With the card,
// or with the gate shut, it stays a plain notice. Without the card and with the gate open, the
// confirm button gets its own label and leads to the month-card page.
void DorvoMainView::OnViewSpeedBtnClicked()
{
    const bool haveCard = Player().CardInfo->HaveCard();
    const Action nothing = [] {};
    MsgBoxViewData notice(Word(haveCard ? "Battle_2xspeed_Txt2" : "Battle_2xspeed_Txt1"), "", nothing);
    if (!haveCard && IsOpen(MainGate::BattleSpeed))
    {
        notice.SureBtnStr = Word("BattleFailGuideView_GoldStrongBtn_Text");
        notice.Sureback = {this, &DorvoMainView::OpenMonthCard};
        // Declining runs an empty callback, so only the confirm button leads anywhere.
        notice.Cancelback = nothing;
    }
    Screens().OpenView<MsgBoxView>(std::move(notice));
}

// A method of its own so that the message box can hold it as a callback; it goes directly to the
// month-card page instead of the view's default.
void DorvoMainView::OpenMonthCard()
{
    Screens().OpenView<ActivityCenterView>(ActivityCenterViewData(ActivityCenterPage::MonthCard));
}

// Called from OpenFightFaceView and OnMainLineChanged when the login reward has a red dot, not
// from a button in the table above.
void DorvoMainView::OpenSevenLogin()
{
    Screens().OpenView<SevenLoginView>();
}

}

/*
 * Opens the settings or the mails and closes itself after either. The red dot for mails is asked
 * of MailBoxInfo on opening and again on each MAIL_CHANGE.
 */
#include "Game/Views/Menu/SettingView.h"

#include "Game/Data/GameDataManager.h"
#include "Game/Data/Mail/MailBoxInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Views/Menu/MailView.h"
#include "Game/Views/Menu/SetView.h"

namespace Game::inline Views
{

DORVO_COMPONENT(SettingView);

void SettingView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewSettingBtnClicked);
    DORVO_HANDLER(handlers, OnViewMailBtnClicked);
}

void SettingView::OnViewOpenAnimationBegin()
{
    SubscribeView(GameDataEvents::MAIL_CHANGE, {this, &SettingView::RefreshRed});
    // The event tells of later changes, so the state at opening has to be fetched once by hand.
    RefreshRed();
}

void SettingView::RefreshRed()
{
    RefreshView(Bind().Show("MailRedGameObj", Player().MailBoxInfo->HaveRed()));
}

void SettingView::OnViewSettingBtnClicked()
{
    Screens().OpenView<SetView>();
    Close();
}

void SettingView::OnViewMailBtnClicked()
{
    Screens().OpenView<MailView>();
    Close();
}

}

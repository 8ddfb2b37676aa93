#pragma once

#include "Game/Data/Mail/MailBoxInfo.h"
#include "Game/Views/View.h"

namespace Game::inline Views
{

/// The mails that are not yet taken, with the hours that each has left.
class MailView : public UIView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;
    void OnViewClosed() override;
    void OnMailChanged();
    void InitView();

    void OnViewRewardVScrollRectGetBtnClicked(int index);
    void OnViewRewardVScrollRectAdGetBtnClicked(int index);
    void OnViewGetAllBtnClicked();

    std::vector<MailCacheData> m_mailList;

    /// Whether the next fill keeps the list's place.
    bool m_refreshSV = false;
};

}

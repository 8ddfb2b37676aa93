#pragma once

#include "Game/Views/Common/MsgBoxViewData.h"
#include "Game/Views/View.h"

namespace Game::inline Views
{

/// Asks or tells the player something. It closes before an action runs, so a view that the action opens comes next.
class MsgBoxView : public UIView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;

    void OnViewSureBtnClicked();
    void OnViewCancelBtnClicked();
    void OnViewUIMaskClicked() override { OnViewCancelBtnClicked(); }
};

}

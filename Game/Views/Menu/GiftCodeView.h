#pragma once

#include "Game/Views/View.h"

namespace Game::inline Views
{

/// Redeems a code, once for each player.
class GiftCodeView : public UIView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override { ClearInput(); }
    void OnViewClosed() override;
    void ClearInput();

    void OnViewSureBtnClicked();
};

}

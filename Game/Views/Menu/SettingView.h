#pragma once

#include "Game/Views/View.h"

namespace Game::inline Views
{

/// The small menu under the player's portrait.
class SettingView : public UIView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;
    void RefreshRed();

    void OnViewSettingBtnClicked();
    void OnViewMailBtnClicked();
};

}

#pragma once

#include "Game/Views/View.h"

namespace Game::inline Views
{

/// Advice for a player who keeps losing: four ways to get stronger, each leading to its screen.
class BattleFailGuideView : public UIView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpened() override;

    void OnViewGoldStrongBtnClicked();
    void OnViewSummonBtnClicked();
    void OnViewWishBtnClicked();
    void OnViewChallengeBtnClicked();

    void Leave();
};

}

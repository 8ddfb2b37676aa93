#pragma once

#include "Game/Views/View.h"

namespace Game::inline Views
{

/// The gameplay tab: a card for the mine, one for the institute, and two that are yet to come.
class GameplayView : public UIView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;
    void OnViewOpenAnimationEnd() override;

    void Fill();
    void OnViewItemGridEnterBtnClicked(int index);
};

}

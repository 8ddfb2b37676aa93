#pragma once

#include "Game/Views/View.h"

namespace Game::inline Views
{

/// The open gear: what it adds, how it compares with the one worn, and the buttons that upgrade and wear it.
class GearDetailsView : public UIView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;
    void OnViewOpenAnimationEnd() override;

    void OnViewUpBtnClicked();
    void OnViewEquipBtnClicked();
    void OnViewLeftBtnClicked();
    void OnViewRightBtnClicked();

    void Fill();
};

}

#pragma once

#include "Game/Views/View.h"

namespace Game::inline Views
{

struct SevenLoginViewData : UIData
{
    Action CloseCbk; ///< Runs when the screen's button is pressed.

    explicit SevenLoginViewData(Action closeCbk) : CloseCbk(std::move(closeCbk)) {}
};

/// The gifts of the first seven days. Its one button takes all that are due. It needs no data.
class SevenLoginView : public UIView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;

    void OnViewGetBtnClicked();
};

}

#pragma once

#include "Game/Views/View.h"

namespace Game::inline Views
{

/// The timed blessings, each free the first time and started by an ad from then on. The main screen runs their clocks;
/// this one only reads them.
class BlessView : public UIView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;
    void OnViewClosed() override;

    void OnViewBlessHScrollRectUpBtnClicked(int index);
    void OnViewVipBtnClicked();
    void OnViewGetBtnClicked();

    void Fill();

    /// Also ends a blessing whose time is up.
    void FillTimes();
};

}

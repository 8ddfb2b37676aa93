#pragma once

#include "Game/Data/Types/GrowthTypes.h"
#include "Game/Views/View.h"

#include <vector>

namespace Game::inline Views
{

/// The timed blessings, each free the first time and started by an ad from then on. The main screen runs their clocks;
/// this one only reads them.
class BlessView : public UIView
{
public:
    /// One card for each of the first three rows of the blessing table, in its order.
    static std::vector<BlessType> CardTypes();

private:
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

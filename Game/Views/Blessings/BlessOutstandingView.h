#pragma once

#include "Game/Views/View.h"

namespace Game::inline Views
{

/// The lasting blessing, which grows with every ad watched.
class BlessOutstandingView : public UIView
{
public:
    /// Its two stats, which the blessing screen shows too.
    static Binding VipBonuses();

private:
    void OnViewOpenAnimationBegin() override;
};

}

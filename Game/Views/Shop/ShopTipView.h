#pragma once

#include "Game/Views/View.h"

namespace Game::inline Views
{

/// The odds of each quality, a summon level at a time.
class ShopTipView : public UIView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;

    void OnViewLeftBtnClicked() { ShowLevel(m_curLevel - 1); }
    void OnViewRightBtnClicked() { ShowLevel(m_curLevel + 1); }
    void ShowLevel(int level);

    int m_curLevel = 1;
};

}

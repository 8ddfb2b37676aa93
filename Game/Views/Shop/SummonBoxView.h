#pragma once

#include "Game/Views/View.h"

namespace Game::inline Views
{

/// Introduces a line's first ad summon.
class SummonBoxView : public UIView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;
    void OnViewOpened() override { m_canSummon = true; }
    void OnViewCloseAnimationBegin() override { m_canSummon = false; }

    void OnViewCancelBtnClicked() { Close(); }
    void OnViewADBtnClicked();
    void OnSummoned();

    int m_line = 0;

    /// The button tests no cool-down, so it must not summon while the box opens or waits to close.
    bool m_canSummon = false;
};

}

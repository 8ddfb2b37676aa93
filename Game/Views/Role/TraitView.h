#pragma once

#include "Game/Views/View.h"

namespace Game::inline Views
{

/// The hero's traits: a tap on one locks it, and a re-roll replaces the others.
class TraitView : public UIView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;
    void OnViewOpenAnimationEnd() override;

    void OnTraitsChanged() { RefreshTraitView(false); }
    void RefreshTraitView(bool animation);

    void OnViewChangeBtnClicked();
    void OnViewTraitVScrollRectBgBtnClicked(int index);
    void OnViewTraitKindHScrollRectKindBtnClicked();
};

}

#pragma once

#include "Engine/Animation/RigGraphic.h"
#include "Game/Views/Shop/OfferView.h"

namespace Game::inline Views
{

/// The package that is sold once as a first purchase: its goods on one page, its hero's skill and stats on the other.
class FirstChargeView : public OfferView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewInitialized() override;
    void OnViewOpenAnimationBegin() override;
    void OnViewClosed() override;
    void Update() override;

    void OnViewBuyBtnClicked();
    void OnViewTipsBtnClicked();
    void OnViewSkillGridPropShowBtnClicked(int index) { RefreshPropPanel(true, index); }

    void Reveal(bool shown);
    void RefreshViewData();
    void RefreshPropPanel(bool show, int index);

    Ref<RigGraphic> m_showcase;
    int m_heroId = 0;
    bool m_showHeroInfo = false;
    bool m_showProp = false;
};

}

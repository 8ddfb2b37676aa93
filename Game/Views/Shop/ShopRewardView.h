#pragma once

#include "Game/Views/Shop/Summons.h"
#include "Game/Views/View.h"

namespace Game::inline Views
{

/// What a summon drew, with buttons that summon the same line again. It takes a RewardViewData.
class ShopRewardView : public UIView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewInitialized() override;
    void OnViewOpenAnimationBegin() override;
    void OnViewOpened() override;
    void OnViewCloseAnimationBegin() override { m_canSummon = false; }
    void OnViewClosed() override;

    void OnViewSummonBtnClicked() { SummonAgain(Summons::Normal); }
    void OnViewMostSummonBtnClicked() { SummonAgain(Summons::Full); }
    void SummonAgain(const Summons::GemSummon& summon);
    void FitList(int count);

    Ref<SceneObject> m_list;
    Vec2 m_fullListSize{0, 0};

    /// Once for each opening, and only while the result stands still.
    bool m_canSummon = false;
};

}

#pragma once

#include "Game/Views/View.h"

namespace Game::inline BattleLogic
{
class DorvoLevelSystem;
}

namespace Game::inline Views
{

struct FlyBoxViewData : UIData
{
    /// The one that launched the box.
    Ref<BattleLogic::DorvoLevelSystem> DorvoLevelSystem;

    explicit FlyBoxViewData(Ref<BattleLogic::DorvoLevelSystem> levelSystem) : DorvoLevelSystem(std::move(levelSystem))
    {}
};

/// What a flying box holds, to be had for an ad. Either answer ends the box.
class FlyBoxView : public UIView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;

    void OnViewADBtnClicked();
    void OnViewCancelBtnClicked();
    void OnViewUIMaskClicked() override { OnViewCancelBtnClicked(); }

    void OnAdFinished(bool earned);
    void EndBox();
    void Pay();

    int m_id = 0;

    /// As it is shown: the level, on which it depends, may change behind the pop-up.
    double m_gold = 0;

    /// The buttons still take taps while the pop-up fades.
    bool m_answered = false;
};

}

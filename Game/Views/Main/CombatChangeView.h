#pragma once

#include "Game/Views/View.h"

namespace Game::inline Views
{

/// Always open and mostly unseen: shows each change of the hero's combat power for a moment, over all of its layer.
class CombatChangeView : public UIView
{
    void OnViewOpenAnimationBegin() override;
    void Update() override;
    void LateUpdate() override;

    void OnCombatChanged() { RefreshCombatView(true); }
    void RefreshCombatView(bool show);
    /// A banner that already shows stays where it is while that is clear.
    void Place(bool stay);
    void Unfold();
    void Hide();

    double m_lastCombat = -1;
    bool m_showTop = false;
    int m_frames = 0;
};

}

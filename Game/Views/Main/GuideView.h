#pragma once

#include "Game/Views/View.h"

namespace Engine
{
class Canvas;
}

namespace Game::inline Configs
{
struct GuideConfig;
}

namespace Game::inline Views
{

/// Shows the tutorial's present step: one control in a spotlight, or a text. It is always open, and swallows every
/// touch until the first tutorial is over or found not to be due.
class GuideView : public UIView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewInitialized() override;
    void LateUpdate() override;

    void DoGuide();
    void OnViewFinished(const Ref<UIView>& view);
    void GuideOver();
    void RefreshViewData();
    bool PointAt(const GuideConfig& step);
    void PlaceHole();
    void CloseLatePopup();
    void ReleaseTarget();
    void OnViewCircleBtnClicked();
    void OnViewFullBtnClicked();

    bool m_waitGuide = false;   ///< The step waits for its screen.
    bool m_click = false;       ///< The step has been touched.
    bool m_ignoreClick = false; ///< The touch does not reach the control.
    Ref<SceneObject> m_targetGameObj;
    Ref<Canvas> m_targetCanvas;
};

}

#pragma once

#include "Game/Data/Institute/InstituteInfo.h"
#include "Game/Views/Trees/UpgradeTreeView.h"

namespace Game::inline Views
{

/// The research tree: mine cubes start a research, and ads or gems hurry it. A research whose time is up is completed
/// here, and nowhere else.
class InstituteView : public UpgradeTreeView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;
    void OnViewOpenAnimationEnd() override;
    void OnViewClosed() override;

    Prerequisites Nodes() const override;
    void SelectNode(int id) override;

    void Fill();
    Binding ResearchNode(const ResearchData& research) const;
    void Tick();

    void OnViewUpBtnClicked();
    void OnViewAdBtnClicked();
    void OnViewSpeedBtnClicked();

    int m_curId = 1;
};

}

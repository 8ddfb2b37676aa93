#pragma once

#include "Game/Data/Talents/TalentInfo.h"
#include "Game/Views/Trees/UpgradeTreeView.h"

namespace Game::inline Views
{

/// The talent tree: skill points raise the selected talent, and gems take all of them back.
class TalentView : public UpgradeTreeView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;
    void OnViewOpenAnimationEnd() override;

    Prerequisites Nodes() const override;
    void SelectNode(int id) override;

    void Fill();
    static Binding Details(const TalentData& talent);
    Binding TalentNode(const TalentData& talent) const;

    void OnViewUpgradeBtnClicked();
    void OnViewResetBtnClicked();

    int m_curId = 1;
};

}

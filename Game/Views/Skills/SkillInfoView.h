#pragma once

#include "Game/Views/Items/SiteItemInfoView.h"

namespace Game::inline Views
{

/// The open skill, with what it does at its level.
class SkillInfoView : public SiteItemInfoView
{
public:
    SkillInfoView();

private:
    SiteItemInfo& Store() const override;
    Binding Details(int id, int level) const override;
    void OnUpgraded() override { Close(); }
};

}

#pragma once

#include "Game/Views/Items/SiteItemInfoView.h"

namespace Game::inline Views
{

/// The open partner, with attack, speed and tags.
class PartnerInfoView : public SiteItemInfoView
{
public:
    PartnerInfoView();

private:
    SiteItemInfo& Store() const override;
    Binding Details(int id, int level) const override;
    void OnUpgraded() override { Fill(); }
};

}

#pragma once

#include "Game/Views/Role/HeroPanelView.h"

namespace Game::inline Views
{

/// The page of the hero in use. It turns over to a list of all the stats, and leads on to the roster.
class RoleChildView : public HeroPanelView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewClosed() override;

    const HeroConfig& ShownHero() const override;
    void Fill(bool animation) override;

    void OnViewChangeRoleBtnClicked();
    void OnViewShowPropBtnClicked();

    bool m_showAllProp = false;
};

}

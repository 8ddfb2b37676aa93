#pragma once

#include "Game/Views/Role/HeroPanelView.h"

namespace Game::inline Views
{

/// The roster: every hero, to look at, to feed and to send into battle.
class RoleChangeView : public HeroPanelView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewClosed() override;

    const HeroConfig& ShownHero() const override;
    void Fill(bool animation) override;
    Binding HeroCard(const HeroConfig& hero) const;
    Binding Feeding() const;
    static Binding AdOffer();

    void OnViewHeroVScrollRectRoleChildBtnClicked(int index);
    void OnViewChangeBtnClicked();
    void OnViewUpBtnClicked();
    void OnViewAdBtnClicked();
    void OnAdEnded(bool rewarded);

    /// The chosen row; -1 stands for the hero in use.
    int m_clickGearIndex = -1;
};

}

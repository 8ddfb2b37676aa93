#pragma once

#include "Game/Views/View.h"

namespace Game::inline Configs
{
struct HeroConfig;
}

namespace Game::inline Views
{

/// A screen with the kit's HeroPanel: a hero's portrait, skill and stat lines. A tapped stat line has a tip, until the
/// next touch.
class HeroPanelView : public UIView
{
protected:
    static constexpr int RosterGate = 17;

    virtual const HeroConfig& ShownHero() const = 0;

    /// The lists make their entrance with `animation`, and otherwise keep their place.
    virtual void Fill(bool animation) = 0;
    Binding HeroPanel() const;

    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewClosed() override;

private:
    void OnViewOpenAnimationBegin() override;
    void OnViewOpenAnimationEnd() override;
    void Update() override;

    void OnGameDataChanged() { Fill(false); }
    void OnViewSkillGridPropShowBtnClicked(int index);

    bool m_showProp = false;
};

}

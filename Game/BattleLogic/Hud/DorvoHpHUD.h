#pragma once

#include "Engine/UI/Controls/Slider.h"
#include "Game/Namespaces.h"

namespace Game::inline BattleLogic
{

/// A health bar: the front bar jumps to each new value, and after a loss the back bar trails it for up to a second.
class DorvoHpHUD : public Component
{
public:
    void SetShowHide(bool show);

    /// Health as a fraction of the maximum.
    void SetValue(float value);

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void Update() override;

    Ref<Slider> m_slider;
    Ref<Slider> m_bgSlider;
    float m_target = 1;
    double m_passTime = 0;
    bool m_animation = false;
};

}

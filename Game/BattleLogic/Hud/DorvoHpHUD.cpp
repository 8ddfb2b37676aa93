/*
 * Drives two sliders as one health bar. SetValue moves the front one at once and decides whether
 * the back one must trail, and Update then closes that gap.
 */
#include "Game/BattleLogic/Hud/DorvoHpHUD.h"

#include "Engine/Core/Clock.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/Graphics/CanvasGroup.h"

namespace Game::inline BattleLogic
{
namespace
{

constexpr double TrailSeconds = 1;

}

DORVO_COMPONENT(DorvoHpHUD);

void DorvoHpHUD::Describe(Fields& fields)
{
    fields("slider", m_slider)("bgSlider", m_bgSlider);
}

void DorvoHpHUD::OnCreated()
{
    m_slider->SetValue(1);
    m_bgSlider->SetValue(1);
}

void DorvoHpHUD::SetShowHide(bool show)
{
    Node().GetComponent<CanvasGroup>()->Alpha = show ? 1 : 0;
}

void DorvoHpHUD::SetValue(float value)
{
    // This compares with the front bar's old value, so it must come before SetValue. A drop from
    // 0.8 to 0.5 leaves the back bar at 0.8 to trail, while an equal or higher value brings both
    // bars level at once.
    m_animation = value < m_slider->Value();
    m_target = value;
    m_passTime = 0;
    m_slider->SetValue(value);
    if (!m_animation)
        m_bgSlider->SetValue(value);
}

void DorvoHpHUD::Update()
{
    if (!m_animation)
        return;
    m_passTime += Clock::Get().DeltaTime();
    m_animation = m_passTime <= TrailSeconds;
    m_bgSlider->SetValue(Lerp(m_target, m_bgSlider->Value(), static_cast<float>(1 - m_passTime / TrailSeconds)));
}

}

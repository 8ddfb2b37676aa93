/*
 * Keeps a value within a range and shows it as a share of the track, with drags, range changes and
 * enabling all going through SetValue. SetValue clamps, shows and then reports, so a listener
 * finds the slider already up to date.
 */
#include "Engine/UI/Controls/Slider.h"

#include "Engine/Scene/Fields.h"

#include <algorithm>

namespace Engine
{

DORVO_COMPONENT(Slider);

void Slider::SetValue(float value)
{
    // With the value as the first argument of min, NaN passes through it and then loses to m_min
    // in max.
    const float previous = std::exchange(m_value, std::max(m_min, std::min(value, m_max)));
    // Shown even when the value stays, because the range may have changed: 5 is half of 0..10 but
    // a quarter of 0..20.
    Show();
    if (m_value != previous)
        ValueChanged(m_value);
}

void Slider::SetRange(float min, float max)
{
    m_min = min;
    m_max = max;
    SetValue(m_value);
}

void Slider::Describe(Fields& fields)
{
    fields("fill", m_fill)("handle", m_handle)("min", m_min)("max", m_max)("value", m_value);
    fields("interactable", Interactable);
}

void Slider::OnDrag(const PointerEvent& event)
{
    if (!Interactable || event.Button != PointerButton::Left)
        return;
    const SceneObject& track = m_handle ? *m_handle->Parent() : m_fill ? *m_fill->Parent() : Node();
    const float x = track.ScreenToLocal(event.Position).x - track.LocalRect().Min.x;
    SetValue(Lerp(m_min, m_max, static_cast<float>(Ratio(x, track.Size().x))));
}

void Slider::Show() const
{
    const auto share = static_cast<float>(Ratio(m_value - m_min, m_max - m_min));
    if (m_fill)
    {
        m_fill->SetAnchors({0, 0}, {share, 1});
        m_fill->SetActive(share > 0); // A fill with round ends is never quite without width.
    }
    // Both horizontal anchors meet at the share, while the vertical ones keep their setting.
    if (m_handle)
        m_handle->SetAnchors({share, m_handle->AnchorMin().y}, {share, m_handle->AnchorMax().y});
}

}

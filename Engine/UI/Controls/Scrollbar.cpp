/*
 * Turns presses and drags on a track into a value from 0 to 1, and shows that value by moving the
 * anchors of the handle. Value and size are both clamped before Show places the handle, so it
 * stays inside its parent. A press stores where the handle was gripped, and each drag step
 * subtracts that grip again. Only OnDrag calls ValueChanged, which lets an owner set the value
 * freely.
 */
#include "Engine/UI/Controls/Scrollbar.h"

#include "Engine/Scene/Fields.h"

#include <array>

namespace Engine
{
namespace
{

/// NaN is 0.
float Clamp01(float value)
{
    // The order of arguments matters: comparisons with NaN are false, so min hands it on as its
    // first argument and max then returns 0.
    return std::max(0.0F, std::min(value, 1.0F));
}

}

DORVO_COMPONENT(Scrollbar);

std::span<const char* const> NamesOf(ScrollbarVisibility)
{
    static constexpr std::array Names{"Permanent", "AutoHide", "AutoHideAndExpandViewport"};
    return Names;
}

void Scrollbar::SetValue(float value)
{
    m_value = Clamp01(value);
    Show();
}

void Scrollbar::SetSize(float size)
{
    m_size = Clamp01(size);
    Show();
}

void Scrollbar::ShowFor(bool overflows, ScrollbarVisibility visibility, SceneObject& viewport, float spacing)
{
    Node().SetActive(overflows || visibility == ScrollbarVisibility::Permanent);
    // A bar inside the viewport would itself be affected by the change of the viewport's size.
    if (visibility != ScrollbarVisibility::AutoHideAndExpandViewport || Node().IsAtOrBelow(viewport))
        return;

    Vec2 low = viewport.OffsetMin();
    Vec2 high = viewport.OffsetMax();
    // A vertical bar 20 wide with a spacing of 4 sets the right offset to -24, and back to 0 once
    // nothing overflows.
    if (m_vertical)
        high.x = overflows ? -Node().Size().x - spacing : 0;
    else
        low.y = overflows ? Node().Size().y + spacing : 0;
    viewport.SetOffsets(low, high);
}

void Scrollbar::Describe(Fields& fields)
{
    fields("handle", m_handle)("vertical", m_vertical)("value", m_value)("handleSize", m_size);
}

void Scrollbar::OnPointerDown(const PointerEvent& event)
{
    // Beside the handle, its middle jumps to the pointer.
    const float grip = ShareAt(event) - HandleStart();
    // With size 0.2 and value 0.5 the handle starts at 0.4. A press at 0.45 grips it at 0.05; one
    // at 0.9 misses it and grips the middle, 0.1.
    m_grip = grip >= 0 && grip <= m_size ? grip : m_size / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event)
{
    // A handle that fills the track has nowhere to go, and the division below would be by 0.
    if (event.Button != PointerButton::Left || m_size >= 1)
        return;
    const float previous = m_value;
    // The inverse of HandleStart: a pointer at 0.9 with grip 0.1 and size 0.2 gives 0.8 / 0.8 = 1.
    SetValue((ShareAt(event) - m_grip) / (1 - m_size));
    if (m_value != previous)
        ValueChanged(m_value);
}

float Scrollbar::ShareAt(const PointerEvent& event) const
{
    const SceneObject& track = m_handle ? *m_handle->Parent() : Node();
    const Vec2 point = track.ScreenToLocal(event.Position) - track.LocalRect().Min;
    return static_cast<float>(Ratio(point[Along()], track.Size()[Along()]));
}

void Scrollbar::Show() const
{
    if (!m_handle)
        return;
    Rect anchors{{0, 0}, {1, 1}};
    anchors.Min[Along()] = HandleStart();
    anchors.Max[Along()] = HandleStart() + m_size;
    m_handle->SetAnchors(anchors.Min, anchors.Max);
}

}

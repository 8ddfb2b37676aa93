/*
 * Adds press, long-press and hover reports, swelling and an endless pulse to the engine's button.
 * OnPointerDown notes the time, Update turns a long enough hold into a long press, and OnPointerUp
 * reports the release. m_longPressed outlives the release, so the click handler can drop the click
 * that ends a long press; the next press clears it.
 */
#include "Framework/Runtime/UI/Components/UIButton.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Tween/SceneTweens.h"
#include "Framework/Runtime/UI/Components/UIImage.h"
#include "Framework/Runtime/UI/Components/UIText.h"

namespace Framework::Runtime::inline UI
{
namespace
{

Tween Pulse(SceneObject& node)
{
    const Tween pulse = Tween::Sequence(node);
    // One round takes 0.09 seconds and ends at scale 1, so the loops join without a jump. Being
    // endless, the pulse runs until it is killed.
    for (const float scale : {1.1F, 0.9F, 1.0F})
        pulse.Append(TweenScale(node, Vec2(scale), 0.03));
    return pulse.SetLoops(Tween::Endless);
}

}

DORVO_COMPONENT(UIButton);

UIButton::UIButton()
{
    Clicked = {this, [this] {
                   if (!m_longPressed)
                       OnClick(Node());
               }};
}

void UIButton::Describe(Fields& fields)
{
    Button::Describe(fields);
    fields("image", m_image)("text", m_text)("animation", m_isAnimation);
}

void UIButton::SetImage(const std::string& assetName)
{
    if (m_image)
        m_image->Set(assetName);
}

void UIButton::SetImageColor(Color color)
{
    if (m_image)
        m_image->SetColor(color);
}

void UIButton::SetText(std::string text)
{
    if (m_text)
        m_text->SetText(std::move(text));
}

void UIButton::SetTextColor(Color color)
{
    if (m_text)
        m_text->SetColor(color);
}

void UIButton::SetGray(bool gray)
{
    if (m_text)
        m_text->SetGray(gray);
    if (m_image)
        m_image->SetGray(gray);
    if (!IsInteractable())
        StopBtnAnimation();
}

void UIButton::PlayBtnAnimation()
{
    // Stopping first keeps a repeated call from leaving two pulses on one object.
    StopBtnAnimation();
    if (!IsInteractable())
        return;
    m_animation = Pulse(Node());
    if (m_text)
        m_txtAnimation = Pulse(m_text->Node());
}

void UIButton::StopBtnAnimation()
{
    // Asked before Kill, after which the pulse no longer counts as active. A pulse may be cut off
    // near 1.1 or 0.9, so the scale is put back by hand.
    if (m_animation.IsActive())
        Node().SetScale(1);
    if (m_txtAnimation.IsActive() && m_text)
        m_text->Node().SetScale(1);
    m_animation.Kill();
    m_txtAnimation.Kill();
}

void UIButton::OnPointerDown(const PointerEvent& event)
{
    Button::OnPointerDown(event);
    m_lastPressedTime = Clock::Get().Time(TimeBase::Real);
    m_pressed = true;
    m_longPressed = false;
    OnPressed(Node());

    m_swollen = m_isAnimation && IsInteractable();
    if (m_swollen)
        ShowButtonAnim(1.1F, false, 0.1);
}

void UIButton::Update()
{
    // Reported once per press, thanks to m_longPressed. For a press at 10.0, a frame at 10.5 does
    // nothing yet and one at 10.52 reports.
    if (m_pressed && !m_longPressed && Clock::Get().Time(TimeBase::Real) - m_lastPressedTime > LongPressDuration)
    {
        m_longPressed = true;
        OnLongPressed(Node());
    }
}

void UIButton::OnPointerUp(const PointerEvent& event)
{
    Button::OnPointerUp(event);
    m_pressed = false;
    OnReleased(Node());
    if (m_longPressed)
        OnLongReleased(Node());

    // A held button may lose its use on the way, as when the gold runs out. It must shrink back all the same.
    if (std::exchange(m_swollen, false) || (m_isAnimation && IsInteractable()))
        ShowButtonAnim(0.9F, true, 0.1);
}

void UIButton::OnPointerEnter(const PointerEvent& event)
{
    Button::OnPointerEnter(event);
    OnPointEntered(Node());
}

void UIButton::OnPointerExit(const PointerEvent& event)
{
    Button::OnPointerExit(event);
    OnPointExited(Node());
}

void UIButton::ShowButtonAnim(float scaleRatio, bool revert, double duration)
{
    const Tween steps = Tween::Sequence(Node()).SetTimeBase(TimeBase::Real);
    steps.Append(TweenScale(Node(), Vec2(scaleRatio), duration));
    // A release goes to 0.9 and then 1, 0.2 seconds in all; a press stops at 1.1 and stays there.
    if (revert)
        steps.Append(TweenScale(Node(), Vec2(1), duration));
}

}

/*
 * Slides, fades or pops a view and reports the end through one callback. DoAnimation restores the
 * resting state, then asks Start for the tween whose end counts, and calls back at once if that
 * tween is inactive. Slides are measured from the position remembered at the first call, not from
 * where the last one left the view.
 */
#include "Framework/Runtime/UI/Effects/UIAnimator.h"

#include "Engine/Core/Log.h"
#include "Engine/Tween/SceneTweens.h"
#include "Engine/UI/Graphics/CanvasGroup.h"

namespace Framework::Runtime::inline UI
{
namespace
{

constexpr double Duration = 0.4;
constexpr double PopupDuration = 0.132;
constexpr double SettleDuration = 0.1;
constexpr float PopupOvershoot = 1.02F;

}

void UIAnimator::DoAnimation(UIAnimationType animationType, Action callback)
{
    Reset();
    if (const Tween tween = Start(animationType); tween.IsActive())
        tween.SetTimeBase(TimeBase::Real).OnComplete(std::move(callback));
    else
        callback();
}

void UIAnimator::Reset()
{
    // After ToLeft the object stands a screen's width away. Without the stored position, a
    // following FromLeft would take that place as its goal.
    if (!m_basePosition)
        m_basePosition = Node().LocalPosition();
    Node().SetLocalPosition(*m_basePosition);
    // A finished FadeOut leaves the alpha at 0, and a slide after it would move an invisible view.
    if (auto* group = Node().FindComponent<CanvasGroup>())
        group->Alpha = 1;
}

Tween UIAnimator::Start(UIAnimationType animationType)
{
    switch (animationType)
    {
    case UIAnimationType::None: return {};
    case UIAnimationType::FromLeft: return MoveIn({-1, 0});
    case UIAnimationType::FromRight: return MoveIn({1, 0});
    case UIAnimationType::FromTop: return MoveIn({0, 1});
    case UIAnimationType::FromBottom: return MoveIn({0, -1});
    case UIAnimationType::ToLeft: return MoveOut({-1, 0});
    case UIAnimationType::ToRight: return MoveOut({1, 0});
    case UIAnimationType::ToTop: return MoveOut({0, 1});
    case UIAnimationType::ToBottom: return MoveOut({0, -1});
    case UIAnimationType::FadeIn: return Fade(0, 1, Duration);
    case UIAnimationType::FadeOut: return Fade(1, 0, Duration);
    case UIAnimationType::Popup:
        // The scale rises from 0.9 to 1.02 in 0.132 seconds and then settles at 1 within another
        // 0.1. The fade returned below lasts only as long as the rise, so the callback does not
        // wait for the settling.
        Scale(0.9F, PopupOvershoot, PopupDuration).OnComplete({this, [this] {
                                                                   Scale(PopupOvershoot, 1, SettleDuration);
                                                               }});
        return Fade(0, 1, PopupDuration);
    }
    // Reached by a value that no case names.
    Log::Error(Format("{0} has no animation {1}", Node().Name, static_cast<int>(animationType)));
    return {};
}

Tween UIAnimator::MoveIn(Vec2 direction)
{
    // On a screen of 1080 x 1920, FromLeft starts 1080 to the left of the resting place.
    Node().SetLocalPosition(*m_basePosition + direction * ScreenSize);
    return TweenLocalMove(Node(), *m_basePosition, Duration).SetEase(Ease::OutExpo);
}

Tween UIAnimator::MoveOut(Vec2 direction)
{
    return TweenLocalMove(Node(), *m_basePosition + direction * ScreenSize, Duration).SetEase(Ease::InExpo);
}

Tween UIAnimator::Scale(float from, float to, double duration)
{
    Node().SetScale(from);
    // Sets the time base itself, because DoAnimation sets it only on the tween that Start returns.
    return TweenScale(Node(), Vec2(to), duration).SetEase(Ease::Linear).SetTimeBase(TimeBase::Real);
}

Tween UIAnimator::Fade(float from, float to, double duration)
{
    const auto group = Node().GetComponent<CanvasGroup>();
    if (!group)
    {
        Log::Error(Node().Name + " has no canvas group to fade");
        return {};
    }
    group->Alpha = from;
    const auto setAlpha = [group](float alpha) {
        // Checked at each step, as the group may be gone before the tween ends.
        if (group)
            group->Alpha = alpha;
    };
    return Tween::To(*this, [from] { return from; }, setAlpha, to, duration).SetEase(Ease::Linear);
}

}

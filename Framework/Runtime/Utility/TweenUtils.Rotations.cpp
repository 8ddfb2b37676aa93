/*
 * Rotates single objects and drives a prize wheel, both its idle wobble and its draw. The wheel's
 * movements are sequences owned by the wheel, and during a draw the sequence's update also watches
 * the angle to make the arrow kick.
 */
#include "Framework/Runtime/Utility/TweenUtils.h"

namespace Framework::Runtime::TweenUtils
{
namespace
{

/// The arrow kicks when the wheel's angle comes back below this.
constexpr float KickBand = 10;

void Kick(SceneObject& arrow)
{
    Rotate(arrow, -15, 0.1).OnComplete({&arrow, [&arrow] { Rotate(arrow, 0, 0.3); }});
}

}

Tween Rotate(SceneObject& node, float endValue, double duration)
{
    return TweenRotation(node, endValue, duration);
}

Tween DoTurnTableIdleRotate(SceneObject& node, float endValue, double duration, double delay)
{
    const float rest = node.Rotation();
    // With a rest of 0, an endValue of 8 and a duration of 1.6, the wheel goes to 2 in 0.1 s, to
    // -8 in 0.4, to 8 in 0.8 and back to 0 in 0.4. A pass thus lasts 17/16 of the duration, plus
    // the delay.
    return Tween::Sequence(node)
        .Append(Rotate(node, rest + endValue / 4, duration / 16))
        .Append(Rotate(node, rest - endValue, duration / 4).SetEase(Ease::InOutQuad))
        .Append(Rotate(node, rest + endValue, duration / 2).SetEase(Ease::InOutQuart))
        .Append(Rotate(node, rest, duration / 4).SetEase(Ease::InOutQuad))
        .AppendInterval(delay)
        .SetLoops(Tween::Endless);
}

Tween DoTurnTableLotteryRotate(SceneObject& wheel, SceneObject& arrow, const SceneObject& prize, double duration,
                               int round, Action onFinish, std::function<double(double)> easeFunc)
{
    // With 5 rounds and a prize at 90 the target is 1800 + 360 - 90 = 2070, which is 270 past
    // whole turns; the prize's own 90 completes the circle.
    const float target = static_cast<float>(round) * 360 + 360 - prize.Rotation();
    const Tween spin = TweenRotation(wheel, target, duration, Turn::Exact);
    spin.SetEase(Ease::OutQuint).SetCurve(std::move(easeFunc));

    // Starts unarmed, so a wheel resting at 0 does not kick at once. Angles of 350, 355, 5 and 8
    // kick only at 5: leaving the band arms it, and coming back uses that up.
    const auto tick = [&wheel, &arrow, armed = false]() mutable {
        const bool inBand = wheel.Rotation() < KickBand;
        if (std::exchange(armed, !inBand) && inBand)
            Kick(arrow);
    };
    return OnCompleteAction(Tween::Sequence(wheel).Append(spin).OnUpdate({&arrow, tick}), std::move(onFinish));
}

}

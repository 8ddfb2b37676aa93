/*
 * Scales objects in one go, in beats, in endless breathing or along a sampled ease. Longer
 * movements are sequences of short scale tweens, and each reads the node's scale at the call, so
 * starting one while another runs takes the scale of that moment as its base.
 */
#include "Framework/Runtime/Utility/TweenUtils.h"

#include <algorithm>

namespace Framework::Runtime::TweenUtils
{
namespace
{

Tween ScaleThrough(SceneObject& node, std::initializer_list<float> scales, double secondsEach, Ease ease)
{
    const Tween sequence = Tween::Sequence(node);
    for (const float scale : scales)
        sequence.Append(TweenScale(node, Vec2(scale), secondsEach).SetEase(ease));
    return sequence;
}

}

Tween ScaleTo(SceneObject& node, float x, float y, double duration, Action onFinished)
{
    return OnCompleteAction(TweenScale(node, {x, y}, duration), std::move(onFinished));
}

Tween ScaleToXYZ(SceneObject& node, Vec2 scale, double duration)
{
    return TweenScale(node, scale, duration);
}

Tween ScaleFromToValue(SceneObject& node, float startValue, float endValue, double duration, Action onFinish)
{
    // Replaces the ease after the tween is built, which is the one difference from
    // ScaleAllFromToValue.
    return ScaleAllFromToValue(node, startValue, endValue, duration, std::move(onFinish)).SetEase(Ease::OutElastic);
}

Tween ScaleAllFromToValue(SceneObject& node, float startValue, float endValue, double duration, Action onFinish)
{
    node.SetScale(startValue);
    return ScaleTo(node, endValue, endValue, duration, std::move(onFinish));
}

Tween ScaleForBeats(SceneObject& node, float x, float y, double duration, int times, Action onFinished)
{
    // Each beat reverses the last, so an odd count ends at the given scale and an even one back at
    // the beginning.
    return ScaleTo(node, x, y, duration, std::move(onFinished)).SetLoops(times, LoopType::Yoyo);
}

Tween ScaleInAndOut(SceneObject& node, double duration)
{
    const float scale = node.Scale().x;
    // From a scale of 1 this goes to 1.1, 0.9 and 1. Each of the three steps takes half the
    // duration, so the whole lasts one and a half times the duration.
    return ScaleThrough(node, {1.1F * scale, 0.9F * scale, scale}, duration / 2, Ease::Default);
}

Tween PlayBreathe(SceneObject& node, float factor, double duration)
{
    const Vec2 scale = node.Scale();
    // With a scale of 1 on both axes and a factor of 0.1 the steps are 0.9, 1, 1.1 and 1. The last
    // step returns to the beginning, so the loop repeats without a jump.
    return ScaleThrough(node, {(1 - factor) * scale.x, scale.x, (1 + factor) * scale.y, scale.x}, duration / 4,
                        Ease::Linear)
        .SetLoops(Tween::Endless);
}

Tween PlayBreatheFx(SceneObject& node, float factor, double duration)
{
    // The large size is worked out now, because the node will already have shrunk when this runs.
    // With a factor of 0.1 and a scale of 1, the first half duration goes to 0.9, then each full
    // duration swings between 0.9 and 1.1 at the same speed.
    const auto breathe = [&node, large = node.Scale() * (1 + factor), duration] {
        TweenScale(node, large, duration).SetEase(Ease::Linear).SetLoops(Tween::Endless, LoopType::Yoyo);
    };
    return TweenScale(node, node.Scale() * (1 - factor), duration / 2)
        .SetEase(Ease::Linear)
        .OnComplete({&node, breathe});
}

void DoEaseScale(SceneObject& node, Ease ease, int pointCount, double duration, float endValue, bool reverse,
                 Action onFinish)
{
    pointCount = std::max(pointCount, 1);
    const Vec2 start = node.Scale();
    // The sign follows each axis, so a start of (-1, 1) with an endValue of 2 ends at (-2, 2).
    const Vec2 end(start.x > 0 ? endValue : -endValue, start.y > 0 ? endValue : -endValue);
    const Tween sequence = Tween::Sequence(node);
    for (int i = 0; i <= pointCount; ++i)
    {
        const double t = static_cast<double>(i) / pointCount;
        // A share of 0 is the starting scale and 1 the end. Reversed, the first step goes to the
        // end scale and the later ones lead back.
        const auto share = static_cast<float>(Evaluate(ease, reverse ? 1 - t : t));
        // With a pointCount of 4 and a duration of 1 there are five steps of 0.25 s, 1.25 s in
        // all.
        sequence.Append(TweenScale(node, start + (end - start) * share, duration / pointCount));
    }
    sequence.AppendCallback(Logged(std::move(onFinish)));
}

}

/*
 * Fades the alpha of graphics, canvas groups and text outlines. Where a start value is given it is
 * applied at once, and Tween::To then drives the alpha through a getter and a setter, with the
 * changed object or its node as owner. Images, texts and rigs that fade from their present alpha
 * share one private helper, while a canvas group and an outline write their own fields. Finish
 * callbacks go through OnCompleteAction, which guards them.
 */
#include "Framework/Runtime/Utility/TweenUtils.h"
#include "Engine/Animation/RigGraphic.h"
#include "Engine/UI/Graphics/CanvasGroup.h"
#include "Engine/UI/Graphics/Image.h"
#include "Engine/UI/Graphics/RawImage.h"
#include "Engine/UI/Graphics/Text.h"
#include "Framework/Runtime/UI/Effects/UIFastOutline.h"

namespace Framework::Runtime::TweenUtils
{
namespace
{

// An empty start leaves the alpha alone, so the fade runs on from what is showing now.
Tween Fade(Graphic& graphic, std::optional<float> start, float end, double duration, Action onFinish)
{
    if (start)
        graphic.SetAlpha(*start);
    const auto get = [&graphic] { return graphic.GetColor().A; };
    const auto set = std::bind_front(&Graphic::SetAlpha, &graphic);
    return OnCompleteAction(Tween::To(graphic, get, set, end, duration), std::move(onFinish));
}

}

Tween FadeTo(CanvasGroup& group, float endValue, double duration, Action onFinish)
{
    const auto get = [&group] { return group.Alpha; };
    const auto set = [&group](float alpha) { group.Alpha = alpha; };
    return OnCompleteAction(Tween::To(group, get, set, endValue, duration), std::move(onFinish));
}

Tween ObjectFadeTo(SceneObject& node, float endValue, double duration, Action onFinish, float startValue)
{
    CanvasGroup& group = *node.GetComponent<CanvasGroup>();
    // Compared with a tolerance because -1 is a float marker: a start of 0 differs from it by 1
    // and is applied, while -1 differs by 0 and is skipped.
    if (std::abs(startValue + 1) > 0.0001F)
        group.Alpha = startValue;
    return FadeTo(group, endValue, duration, std::move(onFinish));
}

Tween DOImageAlphaValue(Image& image, float startValue, float endValue, double duration, Action onFinish)
{
    // The start is always applied here; -1 has no special meaning as it has in ObjectFadeTo.
    return Fade(image, startValue, endValue, duration, std::move(onFinish));
}

Tween DoRawImageAlphaValue(RawImage& image, float startValue, float endValue, double duration, Action onFinish)
{
    return Fade(image, startValue, endValue, duration, std::move(onFinish));
}

Tween RigFadeTo(RigGraphic& graphic, float endValue, double duration)
{
    return Fade(graphic, std::nullopt, endValue, duration, {});
}

void SkeletonAnimationFadeTo(SceneObject& node, float start, float end, double duration, Action onFinished)
{
    const Ref<RigGraphic> graphic = node.GetComponentInChildren<RigGraphic>();
    graphic->SetAlpha(start);
    // The tween belongs to the node, not to the rig, which may sit on an object below it and go
    // first. The setter therefore holds a Ref and tests it at every step.
    const auto set = [graphic](float alpha) {
        if (graphic)
            graphic->SetAlpha(alpha);
    };
    OnCompleteAction(Tween::To(node, [start] { return start; }, set, end, duration), std::move(onFinished));
}

void TxtFade(SceneObject& node, float endValue, double duration, Action onFinish)
{
    if (auto* text = node.FindComponent<Text>())
        Fade(*text, std::nullopt, endValue, duration, std::move(onFinish));
    // The outline starts from full alpha whatever it shows now, while the text starts from its
    // present alpha. The finish callback hangs on the text's tween alone.
    OutLineFade(node, 1, endValue, duration);
}

void OutLineFade(SceneObject& node, float startValue, float endValue, double duration)
{
    auto* outline = node.FindComponent<UIFastOutline>();
    if (!outline)
        return;
    outline->EnableUpdate = true; // A shared material would not follow.
    outline->OutlineColor.A = startValue;
    const auto set = [outline](float alpha) { outline->OutlineColor.A = alpha; };
    // Owned by the outline itself, because the setter keeps a plain pointer to it and must not run
    // after it is gone.
    Tween::To(*outline, [startValue] { return startValue; }, set, endValue, duration);
}

}

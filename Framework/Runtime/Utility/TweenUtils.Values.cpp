/*
 * Animates fill amounts, sizes, slider values, a material's offset and plain whole numbers.
 * Properties with a getter and a setter go to TweenProperty, while the integer counts feed a
 * callback and need an owner whose end also ends them. The layout width is such a count, with the
 * layout element as its owner.
 */
#include "Framework/Runtime/Utility/TweenUtils.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Controls/Slider.h"
#include "Engine/UI/Graphics/Image.h"
#include "Engine/UI/Graphics/RawImage.h"
#include "Engine/UI/Layout/LayoutElement.h"

namespace Framework::Runtime::TweenUtils
{

Tween ImageFillAmount(SceneObject& node, float startValue, float endValue, double duration, Action onFinish)
{
    Image& image = *node.GetComponent<Image>();
    // Applied before the tween is built, so that the fill runs from the given start and not from
    // the present amount.
    image.SetFillAmount(startValue);
    const Tween fill = TweenProperty(image, &Image::FillAmount, &Image::SetFillAmount, endValue, duration);
    return OnCompleteAction(fill, std::move(onFinish));
}

Tween SizeDeltaTo(SceneObject& node, float x, float y, double duration, Action onFinish)
{
    return OnCompleteAction(TweenSizeDelta(node, {x, y}, duration), std::move(onFinish));
}

Tween PlayImageHeight(SceneObject& node, double duration, float height, Action onFinish)
{
    // The width is read once, here, and the tween steers both sides towards its target, so it
    // pulls the width back to this value.
    return SizeDeltaTo(node, node.SizeDelta().x, height, duration, std::move(onFinish));
}

Tween DOSliderValue(Slider& slider, float endValue, double duration, Action onFinish)
{
    const Tween slide = TweenProperty(slider, &Slider::Value, &Slider::SetValue, endValue, duration);
    return OnCompleteAction(slide, std::move(onFinish));
}

void TweenSliderTo(Slider& slider, float endValue, double duration, Action onFinish)
{
    DOSliderValue(slider, endValue, duration, std::move(onFinish));
}

Tween TweenLayoutElement(LayoutElement& target, int startValue, int endValue, double duration, Ease ease,
                         Action onFinish)
{
    // The height is read afresh at every step, so a change made to it meanwhile survives.
    const Callback<int> setWidth{&target, [&target](int width) { target.SetPreferred({width, target.Preferred().y}); }};
    return IntValueChangeWithOwner(startValue, endValue, duration, setWidth, std::move(onFinish), target).SetEase(ease);
}

Tween DOSpriteRenderXMove(SceneObject& node, double duration)
{
    auto* image = node.FindComponent<RawImage>();
    if (!image || !image->GetMaterial())
        return {};
    // The image gets its own copy first, or other images that share the material would scroll with
    // it. The lambda must capture the material after this swap.
    image->SetMaterial(image->GetMaterial()->Copy());
    const auto shift = [material = image->GetMaterial()](double share) {
        material->SetFloat("_X_Sum", static_cast<float>(share));
    };
    // Linear, because an ease would make the scrolling slow down or speed up at every restart.
    return Tween::Custom(*image, duration, {}, shift).SetEase(Ease::Linear).SetLoops(Tween::Endless);
}

Tween IntValueChange(int start, int end, double duration, Callback<int> onUpdate, Action onFinish)
{
    // The scene's root is the owner, so the count is not tied to the object that asked for it.
    // Where the callback touches such an object, IntValueChangeWithOwner is the one to use.
    return IntValueChangeWithOwner(start, end, duration, std::move(onUpdate), std::move(onFinish), Scene::Get().Root());
}

Tween IntValueChangeWithOwner(int start, int end, double duration, Callback<int> onUpdate, Action onFinish,
                              const Ref<const Object>& owner)
{
    // Without an owner the caller gets an empty Tween, and neither callback is called.
    if (!owner)
        return {};
    // The getter returns the fixed start, as the count lives nowhere but in the callback. Logged
    // keeps a throwing callback from breaking off the count.
    const Tween count = Tween::To(*owner, [start] { return start; }, Logged(std::move(onUpdate)), end, duration);
    return OnCompleteAction(count, std::move(onFinish));
}

}

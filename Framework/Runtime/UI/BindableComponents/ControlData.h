/*
 * Carries the wishes of a screen to its controls as plain values: nothing here touches a control.
 * A screen chains setters, each of which stores one value through With and returns the record in
 * its own type, and a binding node later reads the fields. Since a missing value leaves the
 * control as it is, a record needs to name only what changes.
 */
#pragma once

#include "Engine/UI/Layout/AspectRatioFitter.h"
#include "Framework/Runtime/UI/BindableComponents/UIBindableData.h"

/// The records of single controls.
namespace Framework::Runtime::inline UI
{

// UIBindableText applies these in an order of its own, whatever the order of the setters.
struct UIBindableTextData : FluentData<UIBindableTextData>
{
    std::optional<std::string> Text;
    // The type is spelled out because the member takes over its short name in this record.
    std::optional<Engine::Color> Color;
    std::optional<bool> Active;
    // Only true acts; false is the same as no value.
    std::optional<bool> EndEllipsis;
    std::optional<int> FontSize;
    // Applied only when the bottom colour is there too.
    std::optional<Engine::Color> GradientTopColor;
    std::optional<Engine::Color> GradientBottomColor;
    std::optional<bool> ChangeAnimation; ///< Has no effect.
    // Only true acts, after all the other fields.
    std::optional<bool> AdaptionText;
    std::optional<bool> Gray; ///< Has no effect.
    std::optional<Engine::Color> OutlineColor;

    auto& SetText(std::string text) { return With(Text, std::move(text)); }
    auto& SetColor(Engine::Color color) { return With(Color, color); }
    auto& SetActive(bool active) { return With(Active, active); }
    auto& SetEndEllipsis(bool endEllipsis) { return With(EndEllipsis, endEllipsis); }
    auto& SetFontSize(int fontSize) { return With(FontSize, fontSize); }
    auto& SetChangeAnimation(bool changeAnimation) { return With(ChangeAnimation, changeAnimation); }
    auto& SetAdaptionText(bool adaptionText) { return With(AdaptionText, adaptionText); }
    auto& SetGray(bool gray) { return With(Gray, gray); }
    auto& SetOutline(Engine::Color color) { return With(OutlineColor, color); }

    // Fills both ends at once, as one colour alone would have no effect.
    auto& SetGradiantColor(Engine::Color topColor, Engine::Color bottomColor)
    {
        GradientTopColor = topColor;
        return With(GradientBottomColor, bottomColor);
    }
};

/// What images and raw images have in common. All but `Active` waits for the picture that the record names.
struct PictureFields
{
    // Without a name there is nothing to wait for, and the other fields go to the present picture.
    std::optional<std::string> AssetName;
    std::optional<bool> Active;
    std::optional<Engine::Color> Color;
    std::optional<bool> Gray;
    // False is the same as no value.
    std::optional<bool> Fade;      ///< Fades out, swaps the picture and fades in.
    std::optional<float> Rotation; ///< Degrees anticlockwise.
    // Only true acts; false does not bring an earlier size back.
    std::optional<bool> NativeSize;
};

// Setters return `Self`, so a chain can go on from SetColor to SetFillAmount. They need `this->`
// because With comes from a base that depends on the template's parameter.
template <class Self>
struct PictureData : FluentData<Self>, PictureFields
{
    Self& SetAssetName(std::string assetName) { return this->With(AssetName, std::move(assetName)); }
    Self& SetActive(bool active) { return this->With(Active, active); }
    Self& SetColor(Engine::Color color) { return this->With(Color, color); }
    Self& SetGray(bool gray) { return this->With(Gray, gray); }
    Self& SetFade(bool fade) { return this->With(Fade, fade); }
    Self& SetRotation(float degrees) { return this->With(Rotation, degrees); }
    Self& SetNativeSize(bool nativeSize) { return this->With(NativeSize, nativeSize); }
};

struct UIBindableImageData : PictureData<UIBindableImageData>
{
    // With 0.5 here and 2 in `TweenFill`, the fill moves to 0.5 in two seconds; without
    // `TweenFill` it jumps there.
    std::optional<float> FillAmount;
    // Has no effect without a `FillAmount`.
    std::optional<float> TweenFill; ///< The seconds that the fill takes to get there.
    std::optional<std::string> Material;
    std::optional<bool> Animation;

    auto& SetFillAmount(float fillAmount) { return With(FillAmount, fillAmount); }
    auto& SetTweenFill(float seconds) { return With(TweenFill, seconds); }
    auto& SetMaterial(std::string material) { return With(Material, std::move(material)); }
    auto& SetAnimation(bool animation) { return With(Animation, animation); }
};

// The aspect fields go to an AspectRatioFitter, which is added to the object if it has none. They
// have no chained setters and are assigned directly.
struct UIBindableRawImageData : PictureData<UIBindableRawImageData>
{
    /// Applied only together.
    std::optional<Engine::AspectMode> AspectMode;
    std::optional<float> AspectRatio;
};

// A record fresh from Create changes nothing on the button.
struct UIBindableButtonData : FluentData<UIBindableButtonData>
{
    std::optional<bool> Interactable;
    std::optional<bool> Active;
    std::string ImageAssetName; ///< Empty keeps the picture.
    std::optional<Color> ImageColor;
    std::optional<std::string> Text;
    std::optional<Color> TextColor;
    std::optional<bool> Gray;
    std::optional<bool> Animation; ///< Whether a press makes it swell.

    auto& SetInteractable(bool interactable) { return With(Interactable, interactable); }
    auto& SetActive(bool active) { return With(Active, active); }
    auto& SetImageAssetName(std::string assetName) { return With(ImageAssetName, std::move(assetName)); }
    auto& SetImageColor(Color color) { return With(ImageColor, color); }
    auto& SetText(std::string text) { return With(Text, std::move(text)); }
    auto& SetTextColor(Color color) { return With(TextColor, color); }
    auto& SetGray(bool gray) { return With(Gray, gray); }
    auto& SetAnimation(bool animation) { return With(Animation, animation); }
};

struct UIBindableObjectData : FluentData<UIBindableObjectData>
{
    // Not optional, so a record without SetActive still says false.
    bool Active = false;

    auto& SetActive(bool active) { return With(Active, active); }
};

struct UIBindableSliderData : FluentData<UIBindableSliderData>
{
    // Not optional: a record that only calls SetActive(true) also sets the value to 0.
    float Value = 0; ///< Below 0 it hides the slider.
    std::optional<bool> Active;

    auto& SetValue(float value) { return With(Value, value); }
    auto& SetActive(bool active) { return With(Active, active); }
};

/// The animation starts when another template is named, and only then.
struct UIBindableRigData : FluentData<UIBindableRigData>
{
    // False also keeps a newly named template from being loaded. The name is not remembered then,
    // so a later record can still load it.
    std::optional<bool> Active;
    std::optional<std::string> AssetName;
    // Looked up among the rigs of the instance once that has arrived; if none knows it, the first
    // rig is asked to play it.
    std::string AnimationName;
    // No value counts as false.
    std::optional<bool> Loop;

    auto& SetActive(bool active) { return With(Active, active); }
    auto& SetAssetName(std::string assetName) { return With(AssetName, std::move(assetName)); }
    auto& SetAnimationName(std::string animationName) { return With(AnimationName, std::move(animationName)); }
    auto& SetLoop(bool loop) { return With(Loop, loop); }
};

}

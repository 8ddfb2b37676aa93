#pragma once

#include "Engine/Tween/Tween.h"
#include "Engine/UI/Controls/Button.h"
#include "Framework/Runtime/Namespaces.h"

namespace Framework::Runtime::inline UI
{

class UIImage;
class UIText;

/// A button that also reports presses, long presses and the pointer. All but the click are reported while it is not
/// interactable too. A long press gives no click.
class UIButton : public Button
{
public:
    /// Seconds of real time.
    static constexpr double LongPressDuration = 0.5;

    /// Each is given the button's object.
    Callback<Ref<SceneObject>> OnClick, OnPressed, OnReleased, OnLongPressed, OnLongReleased, OnPointEntered,
        OnPointExited;

    UIButton();

    /// A button without a picture or a label ignores the calls that need it.
    void SetImage(const std::string& assetName);
    void SetImageColor(Color color);
    void SetText(std::string text);
    void SetTextColor(Color color);

    /// Leaves it as interactable as it is; one that is not stops its pulse.
    void SetGray(bool gray);

    /// Whether a press makes it swell.
    void SetAnimation(bool isHave) { m_isAnimation = isHave; }

    /// An endless pulse of the button and its label, while it is interactable.
    void PlayBtnAnimation();
    void StopBtnAnimation();

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void Update() override;
    void ShowButtonAnim(float scaleRatio, bool revert, double duration);

    Ref<UIImage> m_image;
    Ref<UIText> m_text;
    Tween m_animation;
    Tween m_txtAnimation;
    double m_lastPressedTime = 0;
    bool m_pressed = false;
    bool m_longPressed = false;
    bool m_isAnimation = true;
    bool m_swollen = false;
};

}

#pragma once

#include "Engine/Tween/SceneTweens.h"
#include "Framework/Runtime/Namespaces.h"

namespace Engine
{
class CanvasGroup;
class Image;
class LayoutElement;
class RawImage;
class RigGraphic;
class Slider;
}

/// Ready-made tweens. Each starts by itself and ends with what it changes. A callback that throws has its message
/// logged, and the tween goes on.
namespace Framework::Runtime::TweenUtils
{

/// The callback, with a failure turned into a line of the log.
template <class... Arguments>
Callback<Arguments...> Logged(Callback<Arguments...> callback);

// Moves, of the local position unless the name says otherwise.

Tween MoveTo(SceneObject& node, float x, float y, double duration, Action onFinish = {}, Ease ease = {});
Tween MoveToNoZ(SceneObject& node, float x, float y, double duration, Action onFinish = {}, Ease ease = {});
Tween MoveToX(SceneObject& node, float start, float end, double duration, Action onFinish = {}, Ease ease = {});
Tween MoveToY(SceneObject& node, float y, double duration, Action onFinish = {}, Ease ease = {});
Tween MoveToWithUpdateCBK(SceneObject& node, float x, float y, double duration, Action onUpdate, Action onFinish = {},
                          Ease ease = {});
Tween MoveToByWorld(SceneObject& node, float x, float y, double duration, Action onFinish = {}, Ease ease = {});
Tween MoveToByAnchored(SceneObject& node, float x, float y, double duration, Action onFinish = {}, Ease ease = {});

/// There and back without end.
Tween MoveLeftRight(SceneObject& node, float x, double duration);

/// Along the graph of the ease, `scaleX` wide and `scaleY` high, in `pointCount` straight pieces (one at least).
Tween DoEasePath(SceneObject& node, Ease ease, int pointCount, double duration, Action onFinish = {},
                 bool reverse = false, float scaleX = 1, float scaleY = 1);

Vec2 BezierCurve(Vec2 p0, Vec2 p1, Vec2 p2, float t);
Vec2 CalculateCubicBezierPoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);

/// Of length 1, or zero where the curve has no direction.
Vec2 BezierTangent(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);

// Fades.

Tween FadeTo(CanvasGroup& group, float endValue, double duration, Action onFinish = {});

/// Of the object's canvas group, which it must have. A start of -1 keeps the present alpha.
Tween ObjectFadeTo(SceneObject& node, float endValue, double duration, Action onFinish = {}, float startValue = -1);
Tween DOImageAlphaValue(Image& image, float startValue, float endValue, double duration, Action onFinish = {});
Tween DoRawImageAlphaValue(RawImage& image, float startValue, float endValue, double duration, Action onFinish = {});
Tween RigFadeTo(RigGraphic& graphic, float endValue, double duration);

/// Of the first rig at or below the object.
void SkeletonAnimationFadeTo(SceneObject& node, float start, float end, double duration, Action onFinished = {});

/// The object's text and its outline; each only if it is there.
void TxtFade(SceneObject& node, float endValue, double duration, Action onFinish = {});
void OutLineFade(SceneObject& node, float startValue, float endValue, double duration);

// Fills, sizes and numbers.

Tween ImageFillAmount(SceneObject& node, float startValue, float endValue, double duration, Action onFinish = {});
Tween SizeDeltaTo(SceneObject& node, float x, float y, double duration, Action onFinish = {});
Tween PlayImageHeight(SceneObject& node, double duration, float height, Action onFinish = {});
Tween DOSliderValue(Slider& slider, float endValue, double duration, Action onFinish = {});
void TweenSliderTo(Slider& slider, float endValue, double duration, Action onFinish = {});

/// Of the preferred width.
Tween TweenLayoutElement(LayoutElement& target, int startValue, int endValue, double duration,
                         Ease ease = Ease::OutBounce, Action onFinish = {});

/// Scrolls the object's raw image by its width every `duration`, without end. Nothing unless it has a material.
Tween DOSpriteRenderXMove(SceneObject& node, double duration);

Tween IntValueChange(int start, int end, double duration, Callback<int> onUpdate, Action onFinish = {});

/// Ends silently with its owner, and never runs without one.
Tween IntValueChangeWithOwner(int start, int end, double duration, Callback<int> onUpdate, Action onFinish = {},
                              const Ref<const Object>& owner = {});

// Scales.

Tween ScaleTo(SceneObject& node, float x, float y, double duration, Action onFinished = {});
Tween ScaleToXYZ(SceneObject& node, Vec2 scale, double duration);

/// The first ends with an elastic wobble, the second does not.
Tween ScaleFromToValue(SceneObject& node, float startValue, float endValue, double duration, Action onFinish = {});
Tween ScaleAllFromToValue(SceneObject& node, float startValue, float endValue, double duration, Action onFinish = {});

/// Each beat goes one way.
Tween ScaleForBeats(SceneObject& node, float x, float y, double duration, int times, Action onFinished = {});
Tween ScaleInAndOut(SceneObject& node, double duration = 0.2);

/// Both breathe without end. The second answers only its first shrink: stop it with DoKill of the object.
Tween PlayBreathe(SceneObject& node, float factor, double duration);
Tween PlayBreatheFx(SceneObject& node, float factor, double duration);

/// In `pointCount` + 1 steps of `duration` / `pointCount`. A mirrored object stays mirrored.
void DoEaseScale(SceneObject& node, Ease ease, int pointCount, double duration, float endValue, bool reverse = false,
                 Action onFinish = {});

// Rotations.

Tween Rotate(SceneObject& node, float endValue, double duration);

/// Wobbles by `endValue` degrees and rests for `delay`, without end.
Tween DoTurnTableIdleRotate(SceneObject& node, float endValue, double duration, double delay = 2);

/// Spins the wheel `round` times and on until the prize's mark is upright; the arrow kicks once a turn.
Tween DoTurnTableLotteryRotate(SceneObject& wheel, SceneObject& arrow, const SceneObject& prize, double duration,
                               int round = 5, Action onFinish = {}, std::function<double(double)> easeFunc = {});

// Sequences by name, which stay registered until they are removed. An unknown name does nothing.

Tween CreateSequence(const std::string& name);
Tween GetSequence(const std::string& name);
void Remove(const std::string& name);
void AddTweener(const std::string& name, const Tween& tweener);

/// Always 0.3 seconds into the sequence.
void InsertTweener(const std::string& name, const Tween& tweener);
void Play(const std::string& name, bool reverse = false, Action onFinish = {});

// Control.

Tween DoPlay(const Tween& tween);
void DoPause(const Tween& tween);
void DoKill(const Tween& tween, bool complete = false);
void DoKill(const SceneObject& node, bool complete = false);
void DoDelay(const Tween& tween, double delay);
Tween OnUpdateAction(const Tween& tween, Action callback);
Tween OnCompleteAction(const Tween& tween, Action callback);

/// Rewinds every tween there is.
void StopAllTweener();

/// Restarts the clips that the layout gave the object and the visible ones below it.
void PlayTweenAnimations(const SceneObject& node);

}

/*
 * Moves objects in local, world or anchored space, and supplies the Bezier arithmetic for curved
 * paths. The plain moves build an engine tween, set its ease and pass the finish callback to
 * OnCompleteAction. The Bezier functions build on one another and touch no object.
 */
#include "Framework/Runtime/Utility/TweenUtils.h"

#include <algorithm>

namespace Framework::Runtime::TweenUtils
{

Tween MoveTo(SceneObject& node, float x, float y, double duration, Action onFinish, Ease ease)
{
    return OnCompleteAction(TweenLocalMove(node, {x, y}, duration).SetEase(ease), std::move(onFinish));
}

Tween MoveToNoZ(SceneObject& node, float x, float y, double duration, Action onFinish, Ease ease)
{
    return MoveTo(node, x, y, duration, std::move(onFinish), ease);
}

Tween MoveToX(SceneObject& node, float start, float end, double duration, Action onFinish, Ease ease)
{
    // Jumps to the start at once and keeps the present y; the tween then changes x alone.
    node.SetLocalPosition({start, node.LocalPosition().y});
    return OnCompleteAction(TweenLocalMoveX(node, end, duration).SetEase(ease), std::move(onFinish));
}

Tween MoveToY(SceneObject& node, float y, double duration, Action onFinish, Ease ease)
{
    return OnCompleteAction(TweenLocalMoveY(node, y, duration).SetEase(ease), std::move(onFinish));
}

Tween MoveToWithUpdateCBK(SceneObject& node, float x, float y, double duration, Action onUpdate, Action onFinish,
                          Ease ease)
{
    return OnUpdateAction(MoveTo(node, x, y, duration, std::move(onFinish), ease), std::move(onUpdate));
}

Tween MoveToByWorld(SceneObject& node, float x, float y, double duration, Action onFinish, Ease ease)
{
    return OnCompleteAction(TweenWorldMove(node, {x, y}, duration).SetEase(ease), std::move(onFinish));
}

Tween MoveToByAnchored(SceneObject& node, float x, float y, double duration, Action onFinish, Ease ease)
{
    return OnCompleteAction(TweenAnchoredMove(node, {x, y}, duration).SetEase(ease), std::move(onFinish));
}

Tween MoveLeftRight(SceneObject& node, float x, double duration)
{
    // One duration covers one way, so a full swing there and back takes twice as long.
    return TweenLocalMoveX(node, x, duration).SetLoops(Tween::Endless, LoopType::Yoyo);
}

Tween DoEasePath(SceneObject& node, Ease ease, int pointCount, double duration, Action onFinish, bool reverse,
                 float scaleX, float scaleY)
{
    // Guards the division below: a count of 0 would make t 0 / 0. A count of 4 gives five points,
    // at t = 0, 0.25, 0.5, 0.75 and 1.
    pointCount = std::max(pointCount, 1);
    std::vector<Vec2> points;
    for (int i = 0; i <= pointCount; ++i)
    {
        const double t = static_cast<double>(i) / pointCount;
        // Offsets count from where the node stands at the call. Reversing flips only the height: x
        // still grows from 0 to scaleX, while y reads the ease from its end back to its beginning.
        points.push_back(node.LocalPosition() + Vec2(t * scaleX, Evaluate(ease, reverse ? 1 - t : t) * scaleY));
    }
    // OutQuad sets the pace along the path; the caller's ease has already gone into its shape.
    const Tween path = TweenLocalPath(node, std::move(points), duration).SetEase(Ease::OutQuad);
    return OnCompleteAction(path, std::move(onFinish));
}

Vec2 BezierCurve(Vec2 p0, Vec2 p1, Vec2 p2, float t)
{
    const float rest = 1 - t;
    // The weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25. t is not clamped, so values
    // outside 0 to 1 run past the end points.
    return rest * rest * p0 + 2 * rest * t * p1 + t * t * p2;
}

Vec2 CalculateCubicBezierPoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t)
{
    // Blends two quadratic curves that share the middle points, which yields the cubic: at t = 0.5
    // the weights are 1/8, 3/8, 3/8 and 1/8.
    return (1 - t) * BezierCurve(p0, p1, p2, t) + t * BezierCurve(p1, p2, p3, t);
}

Vec2 BezierTangent(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t)
{
    // The derivative of a cubic Bezier is three times the quadratic one over the differences of
    // its points. It is zero at t = 0 when p0 equals p1, and dividing by its length would then
    // fail.
    const Vec2 slope = 3.F * BezierCurve(p1 - p0, p2 - p1, p3 - p2, t);
    return IsZero(slope) ? Vec2(0) : slope / Length(slope);
}

}

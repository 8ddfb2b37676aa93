/*
 * Builds tweens that move, size, scale and turn a SceneObject. Each pairs a getter, read once when
 * the tween first runs, with a setter called for every step of progress. Whole properties go
 * through TweenProperty, while single axes, rotation and paths need closures of their own. The
 * closures hold the node by reference and rely on it also being the tween's owner.
 */
#include "Engine/Tween/SceneTweens.h"

#include "Engine/Core/Numbers.h"

namespace Engine
{
namespace
{

Tween TweenAxis(SceneObject& node, int axis, float end, double seconds)
{
    // The position is read afresh for each write and only one axis replaced, so an X and a Y tween
    // can run on one node together.
    const auto set = [&node, axis](float value) {
        Vec2 position = node.LocalPosition();
        position[axis] = value;
        node.SetLocalPosition(position);
    };
    return Tween::To(node, [&node, axis] { return node.LocalPosition()[axis]; }, set, end, seconds);
}

Vec2 PointAlong(const std::vector<Vec2>& path, double progress)
{
    // The distance to cover is the whole length times the progress. On a path of lengths 3 and 4,
    // half way is 3.5: the first line takes 3, and the point lies 0.5 / 4 along the second.
    double distance = 0;
    for (size_t i = 1; i < path.size(); ++i)
        distance += Length(path[i] - path[i - 1]) * progress;
    // From progress 1 on this is skipped, so the end is the exact last point, and an ease that
    // overshoots stays there.
    for (size_t i = 1; i < path.size() && progress < 1; ++i)
    {
        const float length = Length(path[i] - path[i - 1]);
        if (distance <= length)
            return Lerp(path[i - 1], path[i], static_cast<float>(Ratio(distance, length)));
        distance -= length;
    }
    return path.back();
}

Tween TweenPath(SceneObject& node, Vec2 (SceneObject::*get)() const, void (SceneObject::*set)(Vec2),
                std::vector<Vec2> points, double seconds)
{
    // Shared by both closures: the first puts the node's position at the front when the tween
    // begins, the second reads the result. It follows that the path is never empty when it is
    // read, even if no points were given.
    auto path = std::make_shared<std::vector<Vec2>>(std::move(points));
    return Tween::Custom(
        node, seconds, [&node, get, path] { path->insert(path->begin(), (node.*get)()); },
        [&node, set, path](double progress) { (node.*set)(PointAlong(*path, progress)); });
}

}

Tween TweenLocalMove(SceneObject& node, Vec2 end, double seconds)
{
    return TweenProperty(node, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, end, seconds);
}

Tween TweenLocalMoveX(SceneObject& node, float end, double seconds)
{
    return TweenAxis(node, 0, end, seconds);
}

Tween TweenLocalMoveY(SceneObject& node, float end, double seconds)
{
    return TweenAxis(node, 1, end, seconds);
}

Tween TweenAnchoredMove(SceneObject& node, Vec2 end, double seconds)
{
    return TweenProperty(node, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition, end, seconds);
}

Tween TweenWorldMove(SceneObject& node, Vec2 end, double seconds)
{
    return TweenProperty(node, &SceneObject::WorldPosition, &SceneObject::SetWorldPosition, end, seconds);
}

Tween TweenSizeDelta(SceneObject& node, Vec2 end, double seconds)
{
    return TweenProperty(node, &SceneObject::SizeDelta, &SceneObject::SetSizeDelta, end, seconds);
}

Tween TweenScale(SceneObject& node, Vec2 end, double seconds)
{
    return TweenProperty(node, &SceneObject::Scale, &SceneObject::SetScale, end, seconds);
}

Tween TweenRotation(SceneObject& node, float endDegrees, double seconds, Turn turn)
{
    // The start is moved by whole turns until the way from it is the wanted one.
    const auto get = [&node, endDegrees, turn] {
        // From 350 to 10 degrees the difference of 340 becomes -20, so the tween starts at -10 and
        // turns 20 degrees forward. Only the start is shifted; the final rotation is the one asked
        // for.
        return turn == Turn::Exact ? node.Rotation() : endDegrees + std::remainder(node.Rotation() - endDegrees, 360.F);
    };
    return Tween::To(node, get, [&node](float degrees) { node.SetRotation(degrees); }, endDegrees, seconds);
}

Tween TweenLocalPath(SceneObject& node, std::vector<Vec2> points, double seconds)
{
    return TweenPath(node, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, std::move(points), seconds);
}

Tween TweenWorldPath(SceneObject& node, std::vector<Vec2> points, double seconds)
{
    return TweenPath(node, &SceneObject::WorldPosition, &SceneObject::SetWorldPosition, std::move(points), seconds);
}

}

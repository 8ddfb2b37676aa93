/*
 * Turns a wish to touch an object into pointer input that the game handles as its own. A point is
 * sought where the hit test leads to the object, the pointer is moved there and pressed, the
 * session runs for a while, and the release is followed by two steps in which the game can
 * respond. A tap is a short hold, and a drag moves the pointer in between.
 */
#include "Tests/Driver/Finger.h"

#include "Engine/Input/Input.h"
#include "Engine/UI/Graphics/Graphic.h"

#include <array>

namespace Driver
{
namespace
{

/// A label or a picture is also reached through the control that it lies on.
bool Reaches(Vec2 point, SceneObject& target)
{
    const Ref<Graphic> hit = TouchTargetAt(point);
    if (!hit)
        return false;
    // If the target takes clicks, the handler found for the hit must be the target itself, so
    // another button lying on it counts as a miss. Otherwise it is enough that one of the two lies
    // at or below the other.
    if (const auto clicked = FindHandler<IClickHandler>(hit->Node()); target.FindComponent<IClickHandler>())
        return clicked.Get() == &target;
    return hit->Node().IsAtOrBelow(target) || target.IsAtOrBelow(hit->Node());
}

Vec2 Press(SceneObject& target)
{
    const auto point = FindTouchPoint(target);
    if (!point)
    {
        const Ref<Graphic> cover = TouchTargetAt(target.ScreenRect().Center());
        throw Error(Format("no touch reaches {0}; at its middle lies {1}", target.Path(),
                           cover ? cover->Node().Path() : "nothing"));
    }
    Input::Get().MovePointer(*point);
    Input::Get().Press();
    return *point;
}

void Release(Session& session)
{
    Input::Get().Release();
    session.Step(2);
}

}

std::optional<Vec2> FindTouchPoint(SceneObject& target)
{
    // The origin is the middle of the screen, so the screen reaches from minus half its size to
    // plus half. Cutting to it keeps the tried points on the visible part.
    const Rect rect = target.ScreenRect().Intersection({-ScreenSize / 2.0F, ScreenSize / 2.0F});
    // Ordered from the middle outwards: a width from 0 to 200 is tried at 100, 60, 140, 30, 170, 6
    // and 194. With as many heights for each, at most 49 points are tested.
    constexpr std::array Shares{0.5F, 0.3F, 0.7F, 0.15F, 0.85F, 0.03F, 0.97F};
    for (const float x : Shares)
    {
        for (const float y : Shares)
        {
            if (const Vec2 point = rect.Min + rect.Size() * Vec2(x, y); !rect.IsEmpty() && Reaches(point, target))
                return point;
        }
    }
    return std::nullopt;
}

void Hold(Session& session, SceneObject& target, double seconds)
{
    Press(target);
    session.Wait(seconds);
    Release(session);
}

void Tap(Session& session, SceneObject& target)
{
    Hold(session, target, 0.05);
}

void Drag(Session& session, SceneObject& target, Vec2 distance)
{
    constexpr int Steps = 20;
    const Vec2 start = Press(target);
    for (int step = 1; step <= Steps; ++step)
    {
        session.Step();
        // Measured from the start and not from the last point, so rounding does not add up: a
        // distance of 100 moves by 5 a step and ends at 100.
        Input::Get().MovePointer(Lerp(start, start + distance, static_cast<float>(step) / Steps));
    }
    session.Wait(0.6);
    Release(session);
}

}

#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Tests/Driver/Session.h"

/// Touches that go through the real hit test. Each throws when all of the object is covered or off the screen.
namespace Driver
{

/// A point of the screen where a touch reaches the object, as near its middle as can be; none when there is none.
std::optional<Vec2> FindTouchPoint(SceneObject& target);

void Hold(Session& session, SceneObject& target, double seconds);
void Tap(Session& session, SceneObject& target);

/// Comes to rest before it lets go, so that a list moves by about `distance` and does not coast.
void Drag(Session& session, SceneObject& target, Vec2 distance);

}

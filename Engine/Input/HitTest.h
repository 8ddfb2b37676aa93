#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Engine
{

/// The object whose graphic takes a touch at that point of the screen: the last drawn that is a touch target and is
/// not clipped away there. Empty when there is none.
Ref<SceneObject> HitTest(Vec2 point);

}

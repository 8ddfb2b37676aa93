#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine
{

/// Builds the dormant tree that a layout file describes; see docs/layouts.md. A mistake throws a MarkupError, and
/// leaves nothing behind.
SceneObject& ReadLayout(const AssetEntry& entry);

}

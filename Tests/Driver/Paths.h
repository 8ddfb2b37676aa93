#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Driver
{

using namespace Engine;

/// The object that "View/Name/Name[2]" names: each step is the first visible descendant of that name, and [n] takes
/// that object's n-th visible item, from 0. Throws an Error that names the step that fails.
SceneObject& FindVisible(std::string_view path);

/// The visible children of a grid or row, or of a list's content.
std::vector<SceneObject*> VisibleItems(const SceneObject& node);

/// The texts that are shown at or below the object.
std::vector<std::string> VisibleTexts(const SceneObject& node);

}

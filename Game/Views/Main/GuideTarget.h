#pragma once

#include "Game/Views/View.h"

namespace Game::inline Views
{

/// The control that a step of the tutorial points at.
struct GuideTarget
{
    /// Empty when it is missing, which has been logged.
    Ref<SceneObject> Control;

    /// A touch finishes the step without pressing it.
    bool IsOnlyShown = false;

    /// `path` is "button", "button,-1", "toggles,number" or "list,number,child", counted from 1.
    static GuideTarget Find(UIContainer& view, std::string_view path);
};

}

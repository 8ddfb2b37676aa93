#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Framework/Runtime/Namespaces.h"

namespace Framework::Runtime::inline UI
{

/// What a "Go" handler of a grid or a list is given.
struct UIGridClickedData
{
    int Index = 0;
    Ref<SceneObject> Sender;
    int SerialNumber = -1; ///< From the item's record.
};

}

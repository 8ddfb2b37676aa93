#pragma once

#include "Engine/Layouts/Kit.h"

namespace Engine
{

/// Works off a layout's styles, pieces, repetitions and conditions, so that each element left is one scene object.
Markup Expand(Markup root, const Kit& kit);

}

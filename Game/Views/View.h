#pragma once

/// All that a screen's header needs; see docs/screens.md.

#include "Framework/Runtime/UI/UIManager.h"
#include "Game/Namespaces.h"

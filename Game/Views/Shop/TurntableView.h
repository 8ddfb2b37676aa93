#pragma once

#include "Game/Views/View.h"

namespace Game::inline Views
{

/// Shows its layout and nothing else.
class TurntableView : public UIView
{};

}

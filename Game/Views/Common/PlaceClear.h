#pragma once

#include "Game/Views/View.h"

namespace Game::inline Views
{

/// Moves `strip`, a child of `view`'s root, up or down to where it covers least of the other views open on the
/// same layer, and nearest to `preferredY` (from the middle of the screen, y up) among such places. What those views
/// show is judged by where their pieces will rest, so a pop-up that is still growing or sliding in counts whole.
/// The combat-power banner gives way to everything, so nothing gives way to it.
void PlaceClear(const UIView& view, SceneObject& strip, float preferredY);

}

#pragma once

#include "Game/Views/View.h"

namespace Game::inline Views
{

/// Moves `strip`, a child of `view`'s root, to where it covers least of what the player reads in the other open views,
/// and nearest to the middle of the screen at `preferredY` (y up) among such places, a little inside the screen's
/// edges. It moves up or down, and sideways only when no place above or below is clear. A pop-up on its own layer or
/// above counts whole, and is kept clear of before anything else, but for its lists: of a list only what is read in its
/// viewport counts, so that over a page full of controls the strip lies over the list and not over the page's status
/// or buttons. On the layers below, which may fill the screen, only texts, controls, icons and the hero count, and none
/// of it under the backdrop of a pop-up that is open, but for the defeat tip, which is read through the backdrop of the
/// hoard that opens below it. What the views show is judged by where their pieces will rest, so a pop-up that is still
/// growing or sliding in counts whole. The combat-power banner gives way to everything, so nothing gives way to it. A
/// strip that is placed every frame passes `stay`: it then keeps its present place while that is as clear as the best,
/// and does not follow the hero's sway.
void PlaceClear(const UIView& view, SceneObject& strip, float preferredY, bool stay = false);

}

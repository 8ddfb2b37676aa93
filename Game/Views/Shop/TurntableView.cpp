/*
 * Applies DORVO_COMPONENT to a view that adds nothing to UIView.
 */
#include "Game/Views/Shop/TurntableView.h"

namespace Game::inline Views
{

DORVO_COMPONENT(TurntableView);

}

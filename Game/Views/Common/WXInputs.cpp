/*
 * Registers the component, whose handlers are complete in the header.
 */
#include "Game/Views/Common/WXInputs.h"

namespace Game::inline Views
{

DORVO_COMPONENT(WXInputs);

}

#pragma once

#include "Server/Database.h"
#include "Server/Http.h"

namespace Server
{

/// What the back end answers beyond the game's first protocol.
enum class Calls
{
    /// Also the saves that settle orders, and the list of orders that no save has settled.
    WithSettling,
    /// Only the first protocol, as a back end of another make may speak it.
    FirstOnly,
};

/// Carries out a request whose path starts below the base address. A request that is refused changes nothing.
Response Answer(const Request& request, Database& database, const std::vector<PurchaseItem>& items,
                Calls calls = Calls::WithSettling);

}

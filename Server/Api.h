#pragma once

#include "Server/Database.h"
#include "Server/Http.h"

namespace Server
{

/// Carries out a request whose path starts below the base address. A request that is refused changes nothing.
Response Answer(const Request& request, Database& database, const std::vector<PurchaseItem>& items);

}

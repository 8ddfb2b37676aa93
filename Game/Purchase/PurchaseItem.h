#pragma once

#include "Game/Namespaces.h"

#include <string>

namespace Game::inline Purchase
{

/// Something that real money buys, as the back end lists it.
struct PurchaseItem
{
    std::string Id;        ///< A shop row's Pid.
    std::string ProductId; ///< The store's name for it.
    int Price = 0;         ///< US cents.

    void MapJson(auto& fields) { fields("Id", Id)("ProductId", ProductId)("Price", Price); }
};

}

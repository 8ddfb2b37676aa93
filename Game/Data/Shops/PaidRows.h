#pragma once

#include "Game/Configs/Records/ShopConfigs.h"

#include <string>
#include <vector>

/// What the payment of a shop row brings, written once for the shop's screens and the start-up's deliveries: a fund,
/// a card, the pass, or one more purchase of the row; and the row's goods.
namespace Game::inline Data::PaidRows
{

/// Grants them all as one grant, with its pop-ups, boxes opened, and settles the orders that they came from with the
/// upload that first holds the goods. A row that cannot be granted is logged and keeps nothing from the others.
void Deliver(const std::vector<const ShopConfig*>& rows, const std::vector<std::string>& orderIds, int pathType);

}

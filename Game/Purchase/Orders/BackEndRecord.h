#pragma once

#include "Game/Purchase/Orders/OrderRecord.h"

namespace Game::inline Purchase
{

/// The record of a back end that settles orders: it knows every order of the account, and which of them no save holds
/// yet, so the device keeps nothing. A journal that an earlier game left on the device is delivered once by its own
/// rules, and goes once the back end has the texts that it kept.
class BackEndRecord : public OrderRecord
{
public:
    void Created(const std::string& /*orderId*/, const std::string& /*purchaseItemId*/) override {}
    bool Shipped(const std::string& /*orderId*/) override { return true; }

    /// ship_all, then every order that the back end lists as shipped and in no save, whatever any device remembers.
    Task<> DeliverEarlierOrders(Grant grant) override;

    std::vector<std::string> ToSettle(const std::vector<std::string>& orderIds) override { return orderIds; }
};

}

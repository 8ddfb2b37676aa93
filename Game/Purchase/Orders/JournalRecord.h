#pragma once

#include "Game/Purchase/Orders/OrderRecord.h"

namespace Game::inline Purchase
{

/// The record of a back end that does not settle orders: the journal on the device keeps each order from its creation
/// until the back end confirms the texts that hold its goods.
class JournalRecord : public OrderRecord
{
public:
    void Created(const std::string& orderId, const std::string& purchaseItemId) override;
    bool Shipped(const std::string& orderId) override;

    /// The orders that this device remembers, then ship_all for those that it never saw.
    Task<> DeliverEarlierOrders(Grant grant) override;

    std::vector<std::string> ToSettle(const std::vector<std::string>& /*orderIds*/) override { return {}; }

    /// The items to grant of the orders that this device remembers, and whether one of them could not be described.
    struct Remembered
    {
        std::vector<std::string> PurchaseItemIds;
        bool Undescribed = false;
    };

    /// Those that the back end has shipped, and, with `shipPaid`, those paid for and not shipped, which it ships now.
    /// Runs before ShipUnfinished, which would ship them unseen.
    static Task<Remembered> ShipRemembered(bool shipPaid);

private:
    /// ship_all, which fails while the back end has not described each remembered order.
    Task<std::vector<std::string>> ShipUnfinished();

    /// Some remembered order may be paid for and not shipped, or shipped and not granted: ship_all waits.
    bool m_hasUndescribedOrders = false;
};

}

#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Framework/Runtime/GameModule.h"
#include "Game/Net/Protocol.h"
#include "Game/Purchase/PurchaseItem.h"

namespace Game::inline Purchase
{

class IPurchaseAdapter;

/// What a purchase came to: paid and delivered, or not; and its order.
struct Shipment
{
    bool Delivered = false;
    std::string OrderId;

    explicit operator bool() const { return Delivered; }
};

/// Sells for real money. The back end decides what was delivered; the caller grants the goods.
class PurchaseManager : public SingletonGameModule<PurchaseManager>
{
public:
    Task<> Startup() override;
    Task<> Shutdown() override { co_return; }

    /// Both fail when the back end gives no answer. An item that cannot be read is logged and left out.
    Task<> FetchPurchaseItems();

    /// Ships every order of the account that is paid for, and answers the items that it delivered now, once, of those
    /// that a shop row sells. Fails when the back end gives no answer. What the record of orders makes of them is its
    /// own affair.
    Task<std::vector<std::string>> ShipUnfinishedOrders();

    /// Whether a purchase can begin: the list of items has arrived, and the start-up is not delivering what earlier
    /// sessions paid for, so that none of its deliveries can be an order of this session.
    bool HasPurchaseItems() const { return m_isListed && !m_isDelivering; }
    void SetDelivering(bool isDelivering) { m_isDelivering = isDelivering; }

    /// None for an unknown id, and before the list has been fetched.
    std::optional<PurchaseItem> GetPurchaseItem(std::string_view pid) const;

    /// Buys the item for the shop row `payId`. True means paid, delivered and recorded; the caller grants the goods,
    /// and settles the order, inside the call that this answers in.
    Task<Shipment> Purchase(PurchaseItem purchaseItem, int payId);

private:
    /// Asks until the order has been delivered: true once it is, to this device or unseen; false when another device's
    /// save holds its goods already.
    static Task<bool> ShipAsync(std::string orderId);

    Ref<IPurchaseAdapter> m_adapter;
    std::vector<PurchaseItem> m_purchaseItems;
    OrderedMap<std::string, PurchaseItem> m_purchaseItemsById;
    bool m_isListed = false;
    bool m_isDelivering = false;
};

}

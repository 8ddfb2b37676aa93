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

    /// The ids of the items that were paid for earlier and are delivered now, once. The caller grants them inside the
    /// call that this answers in, and a crash before their goods are saved grants them at the next start.
    Task<std::vector<std::string>> ShipUnfinishedOrders();

    /// Where the back end settles orders: ships what is paid for, and answers every shipped order of the account whose
    /// goods no save holds yet, whichever device or start paid or shipped it. The caller grants and settles them all
    /// inside the call that this answers in. Fails when the back end gives no list.
    Task<std::vector<Order>> ShipUnsettledOrders();

    /// Elsewhere, the same for the orders that this device remembers: those that the back end has shipped, and those
    /// paid for and not shipped, which it ships now. Run it before ShipUnfinishedOrders, which would ship them unseen,
    /// and which fails while the back end has not described each of them.
    Task<std::vector<std::string>> ShipRememberedOrders();

    /// Whether a purchase can begin: the list of items has arrived, and the start-up is not delivering what earlier
    /// sessions paid for, so that none of its deliveries can be an order of this session.
    bool HasPurchaseItems() const { return m_isListed && !m_isDelivering; }
    void SetDelivering(bool isDelivering) { m_isDelivering = isDelivering; }

    /// None for an unknown id, and before the list has been fetched.
    std::optional<PurchaseItem> GetPurchaseItem(std::string_view pid) const;

    /// Buys the item for the shop row `payId`. True means paid and delivered; the caller grants the goods, and settles
    /// the order, inside the call that this answers in.
    Task<Shipment> Purchase(PurchaseItem purchaseItem, int payId);

private:
    /// Asks until the order has been delivered.
    static Task<> ShipAsync(std::string orderId);

    Ref<IPurchaseAdapter> m_adapter;
    std::vector<PurchaseItem> m_purchaseItems;
    OrderedMap<std::string, PurchaseItem> m_purchaseItemsById;
    bool m_isListed = false;
    bool m_isDelivering = false;
    /// Some remembered order may be paid for and not shipped, or shipped and not granted: ship_all waits.
    bool m_hasUndescribedOrders = false;
};

}

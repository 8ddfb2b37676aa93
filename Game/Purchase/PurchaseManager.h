#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Framework/Runtime/GameModule.h"
#include "Game/Purchase/PurchaseItem.h"

namespace Game::inline Purchase
{

class IPurchaseAdapter;

/// Sells for real money. The back end decides what was delivered; the caller grants the goods.
class PurchaseManager : public SingletonGameModule<PurchaseManager>
{
public:
    Task<> Startup() override;
    Task<> Shutdown() override { co_return; }

    /// Both fail when the back end gives no answer.
    Task<> FetchPurchaseItems();

    /// The ids of the items that were paid for earlier and are delivered now, once. The caller grants them inside the
    /// call that this answers in, and a crash before their goods are saved grants them at the next start.
    Task<std::vector<std::string>> ShipUnfinishedOrders();

    /// The same for the orders that this device remembers: those that the back end has shipped, and those paid for
    /// and not shipped, which it ships now. Run it before ShipUnfinishedOrders, which would ship them unseen.
    Task<std::vector<std::string>> ShipRememberedOrders();

    /// Whether the list of items has arrived, without which nothing can be bought.
    bool HasPurchaseItems() const { return m_isListed; }

    /// None for an unknown id, and before the list has been fetched.
    std::optional<PurchaseItem> GetPurchaseItem(std::string_view pid) const;

    /// Buys the item for the shop row `payId`. True means paid and delivered; the caller grants the goods inside the
    /// call that this answers in.
    Task<bool> Purchase(PurchaseItem purchaseItem, int payId);

private:
    /// Asks until the order has been delivered.
    static Task<> ShipAsync(std::string orderId);

    Ref<IPurchaseAdapter> m_adapter;
    std::vector<PurchaseItem> m_purchaseItems;
    OrderedMap<std::string, PurchaseItem> m_purchaseItemsById;
    bool m_isListed = false;
};

}

#include "Game/Purchase/Orders/BackEndRecord.h"

#include "Game/GameManager.h"
#include "Game/Net/GameNetManager.h"
#include "Game/Purchase/Orders/JournalRecord.h"
#include "Game/Purchase/Orders/OrderJournal.h"
#include "Game/Purchase/Orders/OrderLookups.h"

namespace Game::inline Purchase
{

Task<> BackEndRecord::DeliverEarlierOrders(Grant grant)
{
    // Whatever it ships is in the list below, whether its answer arrives or not.
    if (!co_await AnswerOrNone(GameNetManager::Instance()->ShipAllOrder()))
        Log::Info("The unfinished orders were not shipped now; the list holds those shipped before");
    const std::optional<std::vector<Order>> listed = co_await ListUnsettled();
    if (!listed)
        throw Error("the back end did not list the orders that wait for their goods");

    OrderJournal& journal = OrderJournal::Get();
    Delivery delivery;
    for (const Order& order : *listed)
    {
        // Its goods are in texts that this device kept, and their upload settles it.
        if (journal.HoldsGoodsOf(order.Id))
            continue;
        // The back end's list is the record of these from now on.
        journal.Forget(order.Id);
        if (GameManager::GetShopConfigByPid(order.PurchaseItemId))
        {
            delivery.PurchaseItemIds.push_back(order.PurchaseItemId);
            delivery.OrderIds.push_back(order.Id);
        }
        else
            Log::Error(Format("The order {0} is of \"{1}\", which no shop row sells: it waits on the back end",
                              order.Id, order.PurchaseItemId));
    }
    grant(delivery);

    // An earlier game's orders, which the list never holds: those shipped to it, whose goods it had not granted, and
    // those still paid for, which only their own record ships, as ship_all hands them to no game that settles.
    if (!journal.Unsettled().empty())
        grant({(co_await JournalRecord::ShipRemembered(true)).PurchaseItemIds, {}});
}

}

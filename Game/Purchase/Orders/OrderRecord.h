#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Tasks/Task.h"
#include "Game/Namespaces.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Game::inline Purchase
{

/// Items to grant, and the orders that they are the goods of (none where the back end did not name them).
struct Delivery
{
    std::vector<std::string> PurchaseItemIds;
    std::vector<std::string> OrderIds;
};

/// The stores whose kept texts a load put in place, and the orders that their upload settles.
struct Replayed
{
    std::vector<std::string> Stores;
    std::vector<std::string> Settles;
};

/// What the game keeps of paid orders between payment and the save that holds their goods. It takes one of two forms,
/// chosen at each login from what the back end says it speaks: where the back end settles orders, the back end keeps
/// the record, and the saves that hold the goods say so; elsewhere the journal on the device keeps it. Purchases, the
/// start-up's deliveries, the load and the uploads ask the record, and never the protocol.
class OrderRecord
{
public:
    using Grant = std::function<void(const Delivery&)>;

    virtual ~OrderRecord() = default;

    /// At login. Until the first, the record is the journal's, as for a back end of the first protocol.
    static void Choose(bool backEndSettles);
    static OrderRecord& Get();

    /// A purchase has created its order; throws when the order cannot be remembered, before anything is paid.
    virtual void Created(const std::string& orderId, const std::string& purchaseItemId) = 0;
    /// The back end has delivered it. False when that cannot be recorded: then the goods wait for the next start.
    virtual bool Shipped(const std::string& orderId) = 0;

    /// Delivers what earlier sessions paid for: `grant` gives the goods, once for each delivery, inside the call.
    /// Throws when the back end cannot say what to deliver; what waits is delivered at the next start.
    virtual Task<> DeliverEarlierOrders(Grant grant) = 0;

    /// The orders whose goods are being granted now, of those given, that the next upload must settle.
    virtual std::vector<std::string> ToSettle(const std::vector<std::string>& orderIds) = 0;

    // Both forms keep the texts of granted goods that the back end has not confirmed in the journal: for every order
    // where the back end does not settle, and only for what an earlier game left where it does. The load and the
    // uploads keep them through these.

    /// Puts the kept texts in place of the back end's where they still belong there; answers what to upload.
    static Replayed PutKeptTexts(OrderedMap<std::string, std::string>& allData);
    /// A kept text that the load cannot read is no longer put back: answers it, or none.
    static std::optional<std::string> DropKeptText(const std::string& dataName);
    /// Whether this text of a store may leave now; it is recorded as on its way.
    static bool MaySend(const std::string& dataName, const std::string& text);
    /// The back end holds this text of the store.
    static void Confirmed(const std::string& dataName, const std::string& text);
    /// Whether a confirmation of the store matters to the record.
    static bool Awaits(const std::string& dataName);
    /// For a new player: nothing remembered is delivered again.
    static void ForgetAll();

    /// Whether the back end's answer to the load of one store says that it was never saved.
    static bool NeverSaved(int status, bool isEmptyText);
};

}

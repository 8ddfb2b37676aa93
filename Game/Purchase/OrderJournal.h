#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Service.h"
#include "Game/Namespaces.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Game::inline Purchase
{

/// How far an order has come, as this device saw it.
enum class OrderStep
{
    Created, ///< Perhaps paid, perhaps not: the back end knows.
    Shipped, ///< Delivered by the back end; its goods may not have been granted.
    Granted, ///< Granted; the texts of the stores that hold the goods have yet to reach the back end.
};

/// One order in the journal. What the start-up's ship_all delivers has an id of this device's own (NewLocalId).
struct JournalEntry
{
    std::string Id;
    std::vector<std::string> PurchaseItemIds;
    OrderStep Step = OrderStep::Created;
    /// Store name to the text that holds the goods.
    OrderedMap<std::string, std::string> Unsaved;
    /// Not kept: its goods are being granted in this call.
    bool Granting = false;

    void MapJson(auto& fields)
    {
        fields("Id", Id)("PurchaseItemIds", PurchaseItemIds)("Step", Step)("Unsaved", Unsaved);
    }
};

/// Every order that this device created, from its creation until the goods that it brought have reached the back end.
/// It lives in a file of the data directory, written before each step takes effect, so that a lost answer, a quit or a
/// crash anywhere between payment and saving neither loses an order nor grants it twice:
/// - a created order is asked after at the next start-up, and shipped or granted there if the back end says so;
/// - a shipped one is granted at the next start-up;
/// - a granted one has the texts of its stores put back in place of the back end's at the next load. Until the back
///   end confirms a text that holds the goods, the back end can hold nothing newer, so nothing is lost by that.
class OrderJournal : public Service<OrderJournal>
{
public:
    OrderJournal();

    /// Throws when it cannot be written, before anything is paid.
    void Created(const std::string& orderId, const std::string& purchaseItemId);

    /// The goods are granted right after this, inside the same call; every store that is saved until the next
    /// completions phase, or until the next upload begins, is taken to hold them.
    void Shipped(const std::string& orderId, const std::vector<std::string>& purchaseItemIds);

    /// For goods that the back end delivered without naming their orders. It is never asked after.
    std::string NewLocalId() const;

    /// The back end says that it was never paid.
    void Forget(const std::string& orderId);

    /// The entries that a start-up has to settle: created or shipped, and not yet granted.
    std::vector<JournalEntry> Unsettled() const;

    /// Puts the texts of granted orders in place of the back end's, and answers the names of the stores to upload.
    std::vector<std::string> Replay(OrderedMap<std::string, std::string>& allData) const;

    /// For a store whose replayed text cannot be read: it is no longer replayed. Answers that text, or none.
    std::optional<std::string> DropUnsaved(const std::string& dataName);

    /// What the uploader reports of a store: it was saved, its text is on its way, the back end has confirmed that
    /// text; and whether a confirmation of it matters here.
    void NoteSaved(const std::string& dataName);
    void Sending(const std::string& dataName, const std::string& text);
    void Confirmed(const std::string& dataName, const std::string& text);
    bool Awaits(const std::string& dataName) const;

    /// For a new player: nothing remembered is delivered again.
    void Clear();

    const std::vector<JournalEntry>& Entries() const { return m_entries; }

private:
    static constexpr std::string_view LocalIdPrefix = "delivered-";

    void Load();
    /// Logs a failure; only a new order stops for it.
    bool Write() const;
    void CloseGrant();

    std::string m_path;
    std::vector<JournalEntry> m_entries;
    /// The stores saved since the last Shipped, while a grant is open.
    std::set<std::string> m_savedWhileGranting;
    bool m_isGranting = false;
};

}

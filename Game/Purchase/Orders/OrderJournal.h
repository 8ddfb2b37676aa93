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
    Created,  ///< Perhaps paid, perhaps not: the back end knows.
    Shipped,  ///< Delivered by the back end; its goods may not have been granted.
    Granted,  ///< Granted; the texts of the stores that hold the goods have yet to reach the back end.
    SetAside, ///< Its item has no shop row, so it cannot be granted: kept for whoever can tell what was paid.
};

/// One order in the journal. What the start-up's ship_all delivers has an id of this device's own (NewLocalId).
struct JournalEntry
{
    std::string Id;
    std::vector<std::string> PurchaseItemIds;
    OrderStep Step = OrderStep::Created;
    /// Store name to the text that holds the goods.
    OrderedMap<std::string, std::string> Unsaved;
    /// Store name to the digest of the back end's text that the unsaved one was made on: a text is put back only over
    /// that one, never over a newer save of the account.
    OrderedMap<std::string, std::string> Bases;
    /// Whose order it is: the user id of the login, and the back end, by the id that it gives at login or else by its
    /// address without the port, which the game's own back end picks anew at each start. Older files lack both; the
    /// first account to start takes them as its own.
    std::string UserId;
    std::string Server;
    /// The starts at which the back end could not say what became of it.
    int Undescribed = 0;
    /// Kept by a device whose back end settles orders, for an order that it left unsettled as a store of its goods
    /// could not be saved: the texts hold the goods, and the back end lists the order until a save settles it, so the
    /// list, and not this entry, says whether it is granted again.
    bool Listed = false;
    /// Not kept: its goods are being granted in this call.
    bool Granting = false;
    /// Not kept: the file could not be written since it was made, so nothing on the device owes its goods.
    bool Unrecorded = false;

    void MapJson(auto& fields)
    {
        fields("Id", Id)("PurchaseItemIds", PurchaseItemIds)("Step", Step)("Unsaved", Unsaved);
        fields.Optional("Bases", Bases).Optional("UserId", UserId).Optional("Server", Server);
        fields.Optional("Undescribed", Undescribed).Optional("Listed", Listed);
    }
};

/// Every order that this device created, from its creation until the goods that it brought have reached the back end.
/// It lives in a file of the data directory, written before each step takes effect, so that a lost answer, a quit or a
/// crash anywhere between payment and saving neither loses an order nor grants it twice:
/// - a created order is asked after at the next start-up, and shipped or granted there if the back end says so;
/// - a shipped one is granted at the next start-up;
/// - a granted one has the texts of its stores put back in place of the back end's at the next load. Until the back
///   end confirms a text that holds the goods, the back end can hold nothing newer, so nothing is lost by that; and no
///   such text is sent before the journal holds it.
/// Each entry belongs to one account on one back end, and only the logged-in account's entries are read or changed.
/// The file holds an entry a line, so that damage costs the entries that it touches.
///
/// A back end that settles orders knows all of this itself; there the journal only delivers what an earlier game left
/// in it, and an empty journal leaves no file.
class OrderJournal : public Service<OrderJournal>
{
public:
    OrderJournal();

    /// Throws when it cannot be written, before anything is paid.
    void Created(const std::string& orderId, const std::string& purchaseItemId);

    /// Records that the back end delivered these orders of this account. Their goods are granted right after, inside
    /// the same call; every store that is saved until the next completions phase, or until the next upload begins, is
    /// taken to hold them. False, and logged, when the record cannot be written: then nothing changed, and the goods
    /// wait for the next start-up.
    bool Shipped(const std::vector<std::string>& orderIds);

    /// The same for the items that ship_all delivered without naming their orders. It delivers every order that is
    /// paid for, so remembered orders of those items that wait are among them: each item settles the oldest. Answers
    /// the items to grant now.
    std::vector<std::string> ShippedUnseen(const std::vector<std::string>& purchaseItemIds);

    /// The back end says that it was never paid, or that it has no such order.
    void Forget(const std::string& orderId);

    /// Its item has no shop row: it is logged once, and never delivered.
    void SetAside(const std::string& orderId);

    /// Writes it; false, and logged, when that fails.
    bool Flush();

    /// This account's entries that a start-up has to settle: created or shipped, and not yet granted.
    std::vector<JournalEntry> Unsettled() const;
    /// Whether it is still among them: settling one order may settle others.
    bool IsUnsettled(const std::string& orderId) const;

    /// The back end could not say what became of it at this start. Answers whether ship_all should still wait for
    /// it: only for the first few starts, so that one order never holds back the rest for ever.
    bool StillUndescribed(const std::string& orderId);

    /// The stores whose kept texts a load put in place, and the orders that their upload settles.
    struct Replayed
    {
        std::vector<std::string> Stores;
        std::vector<std::string> Settles;
    };

    /// Puts the texts of granted orders in place of the back end's, where the back end still holds the text that they
    /// were made on, and answers the names of the stores to upload. Over a newer save of another device, the order is
    /// shipped again instead, to be granted on that save (or left to the back end's list, where it lists it); a text
    /// that the back end holds already is done.
    Replayed Replay(OrderedMap<std::string, std::string>& allData);

    /// Where the back end settles orders: these granted orders stay unsettled, as a store of their goods cannot be
    /// saved, and the device keeps the texts of the stores that hold their goods until a save can settle them.
    void KeepUnsettled(const std::vector<std::string>& orderIds, const OrderedMap<std::string, std::string>& texts);
    /// Whether the goods of a listed order are in texts that this device keeps, or that it saved in this session.
    bool HoldsGoodsOf(const std::string& orderId) const;

    /// For a store whose replayed text cannot be read: it is no longer replayed. Answers that text, or none.
    std::optional<std::string> DropUnsaved(const std::string& dataName);

    /// What the uploader reports of a store: it was saved, its text is on its way, the back end has confirmed that
    /// text; and whether a confirmation of it matters here. Sending answers false when the text holds goods that the
    /// journal cannot record: it may not leave yet.
    void NoteSaved(const std::string& dataName);
    bool Sending(const std::string& dataName, const std::string& text);
    void Confirmed(const std::string& dataName, const std::string& text);
    bool Awaits(const std::string& dataName) const;

    /// For a new player: nothing remembered is delivered again.
    void Clear();

    /// Every account's.
    const std::vector<JournalEntry>& Entries() const { return m_entries; }

private:
    static constexpr std::string_view LocalIdPrefix = "delivered-";

    void Load();
    /// The starts after which an order that the back end cannot describe no longer holds ship_all back.
    static constexpr int MostUndescribedStarts = 3;
    /// Logs a failure, once until a write succeeds; only a new order stops for it.
    bool Write();
    void OpenGrant();
    void CloseGrant();
    std::string NewLocalId() const;
    bool IsMine(const JournalEntry& entry) const;
    JournalEntry* FindMine(std::string_view orderId);
    const JournalEntry* FindMine(std::string_view orderId) const;

    std::string m_path;
    std::vector<JournalEntry> m_entries;
    /// The stores saved since the last Shipped, while a grant is open.
    std::set<std::string> m_savedWhileGranting;
    /// Store name to the digest of the text that the back end holds, as far as this device knows.
    OrderedMap<std::string, std::string> m_backEndTexts;
    /// Listed orders whose kept texts the back end confirmed in this session.
    std::set<std::string> m_settledHere;
    bool m_isGranting = false;
    /// The file is behind the entries.
    bool m_isBehind = false;
};

}

#pragma once

#include "Engine/Core/Service.h"
#include "Game/Purchase/Orders/JournalEntry.h"
#include "Game/Purchase/Orders/JournalFile.h"
#include "Game/Purchase/Orders/KeptTexts.h"

#include <string>
#include <vector>

namespace Game::inline Purchase
{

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

    /// The kept texts of granted goods.
    KeptTexts& Texts() { return m_texts; }

    /// For a new player: nothing remembered is delivered again.
    void Clear();

    /// Every account's.
    const std::vector<JournalEntry>& Entries() const { return m_entries; }

private:
    static constexpr std::string_view LocalIdPrefix = "delivered-";
    /// The starts after which an order that the back end cannot describe no longer holds ship_all back.
    static constexpr int MostUndescribedStarts = 3;

    bool Write();
    std::string NewLocalId() const;

    JournalFile m_file;
    std::vector<JournalEntry> m_entries;
    KeptTexts m_texts{m_entries, m_file};
};

}

#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Game/Purchase/Orders/JournalEntry.h"
#include "Game/Purchase/Orders/JournalFile.h"
#include "Game/Purchase/Orders/OrderRecord.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Game::inline Purchase
{

/// The texts of the stores that hold granted goods, kept in the journal's entries until the back end confirms them:
/// until then the back end can hold nothing newer, so a load that puts them back loses nothing; and no such text is
/// sent before the journal holds it.
class KeptTexts
{
public:
    KeptTexts(std::vector<JournalEntry>& entries, JournalFile& file) : m_entries(entries), m_file(file) {}

    /// The load's step (see ReplayKeptTexts): answers the names of the stores to upload.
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

    /// Goods are being granted: every store saved until the next completions phase, or until the next upload
    /// begins, holds them.
    void OpenGrant();
    void CloseGrant();
    /// For a new player.
    void EndGrant();

private:
    bool Write() { return m_file.Write(m_entries); }

    std::vector<JournalEntry>& m_entries;
    JournalFile& m_file;
    /// The stores saved since the last Shipped, while a grant is open.
    std::set<std::string> m_savedWhileGranting;
    /// Store name to the digest of the text that the back end holds, as far as this device knows.
    OrderedMap<std::string, std::string> m_backEndTexts;
    /// Listed orders whose kept texts the back end confirmed in this session.
    std::set<std::string> m_settledHere;
    bool m_isGranting = false;
};

}

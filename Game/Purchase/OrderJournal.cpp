/*
 * Remembers orders in memory and in one JSON file, usually moving an entry from Created to Shipped
 * to Granted and dropping it once its last unsaved text is confirmed. Shipping writes the entry
 * first and then opens a grant, during which NoteSaved collects the names of saved stores.
 * CloseGrant, posted to the scheduler or called by Sending, copies those stores' texts into the
 * entries being granted. An upload goes through Sending before Confirmed, as only an equal text
 * clears an entry. Entries of several accounts and servers share the list, and IsMine picks out
 * those of the current login.
 */
#include "Game/Purchase/OrderJournal.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Tasks/Scheduler.h"
#include "Framework/Runtime/Utility/JsonMapping.h"
#include "Game/Data/GameData.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Net/GameNetManager.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace Game::inline Purchase
{
namespace
{

// The root object of the file, so that the list sits under a name and not at the top level.
struct JournalFile
{
    std::vector<JournalEntry> Orders;

    void MapJson(auto& fields) { fields("Orders", Orders); }
};

/// "http://127.0.0.1:40123/apple/dorvo" as "http://127.0.0.1/apple/dorvo".
std::string WithoutPort(std::string_view url)
{
    const size_t scheme = url.find("://");
    const size_t start = scheme == std::string_view::npos ? 0 : scheme + 3;
    const size_t end = std::min(url.find('/', start), url.size());
    std::string authority(url.substr(start, end - start));
    const size_t colon = authority.rfind(':');
    // A bracket after the last colon means that the colon belongs to an IPv6 address: "[::1]"
    // stays whole, while "[::1]:8080" loses ":8080".
    const bool isPort = colon != std::string::npos && authority.find(']', colon) == std::string::npos &&
                        std::ranges::all_of(authority.substr(colon + 1), [](char c) { return c >= '0' && c <= '9'; });
    if (isPort)
        authority.erase(colon);
    return std::string(url.substr(0, start)) + authority + std::string(url.substr(end));
}

std::string CurrentUserId()
{
    return GameNetManager::Instance()->GetUserId();
}

// Entries are matched by this text, so a server that comes back on another port still owns its
// orders.
std::string CurrentServer()
{
    return WithoutPort(GameNetManager::Instance()->GetServerUrl());
}

}

OrderJournal::OrderJournal()
{
    // Without a data folder m_path stays empty: nothing is read, and Write reports success while
    // the journal lives in memory alone.
    if (const std::string& folder = Runtime::Current().Settings().DataFolder; !folder.empty())
        m_path = folder + "/orders.json";
    Load();
}

void OrderJournal::Load()
{
    if (m_path.empty() || !Files::Exists(m_path))
        return;
    try
    {
        JournalFile file;
        FromJsonData(JsonData::Parse(Files::Read(m_path)), file);
        // Reached only when the whole file was read, so a damaged one leaves the journal empty and
        // not half filled.
        m_entries = std::move(file.Orders);
    }
    catch (const std::exception& failure)
    {
        // Kept beside, for whoever can tell from it what was paid; the back end still ships what it holds as paid.
        const std::string aside = m_path + ".damaged";
        // The error code overload keeps a failed rename from throwing out of the constructor.
        std::error_code ignored;
        std::filesystem::rename(m_path, aside, ignored);
        Log::Error(
            Format("The orders of this device cannot be read ({0}); the file is now {1}", failure.what(), aside));
    }

    // Written before entries named their account, when this device knew no other.
    if (const std::string userId = CurrentUserId(); !userId.empty())
    {
        for (JournalEntry& entry : m_entries)
        {
            // Both fields must be empty for an entry to be adopted. The change is in memory only
            // and reaches the file with the next Write.
            if (entry.UserId.empty() && entry.Server.empty())
            {
                entry.UserId = userId;
                entry.Server = CurrentServer();
            }
        }
    }
}

// Rewrites the whole file from m_entries. A failure is reported by the result and never thrown;
// m_isBehind stays set until a later write succeeds, and only the first failure of a run is
// logged.
bool OrderJournal::Write()
{
    if (m_path.empty())
        return true;
    try
    {
        Files::WriteAtomically(m_path, ToJsonData(JournalFile{m_entries}).ToJson());
        m_isBehind = false;
    }
    catch (const std::exception& failure)
    {
        // The uploader tries again every second while the journal is behind.
        if (!std::exchange(m_isBehind, true))
            Log::Exception(failure);
    }
    return !m_isBehind;
}

bool OrderJournal::Flush()
{
    return Write();
}

bool OrderJournal::IsMine(const JournalEntry& entry) const
{
    return entry.UserId == CurrentUserId() && entry.Server == CurrentServer();
}

const JournalEntry* OrderJournal::FindMine(std::string_view orderId) const
{
    const auto found = std::ranges::find_if(
        m_entries, [&](const JournalEntry& entry) { return entry.Id == orderId && IsMine(entry); });
    return found != m_entries.end() ? &*found : nullptr;
}

JournalEntry* OrderJournal::FindMine(std::string_view orderId)
{
    return const_cast<JournalEntry*>(std::as_const(*this).FindMine(orderId));
}

void OrderJournal::Created(const std::string& orderId, const std::string& purchaseItemId)
{
    m_entries.push_back(
        {.Id = orderId, .PurchaseItemIds = {purchaseItemId}, .UserId = CurrentUserId(), .Server = CurrentServer()});
    if (!Write())
    {
        // The entry is taken out again, or a later successful write would record an order that the
        // caller was told had failed.
        m_entries.pop_back();
        throw Error("an order that this device cannot remember is not paid for");
    }
}

// Marks the orders as shipped on disk before their goods are granted. On false the entries are as
// they were and no grant is open, so the caller must grant nothing; on true it grants at once,
// while saves are being noted.
bool OrderJournal::Shipped(const std::vector<std::string>& orderIds)
{
    const std::vector<JournalEntry> before = m_entries;
    for (const std::string& orderId : orderIds)
    {
        // A purchase outlives a reset of the player's data, which forgets its order.
        JournalEntry* entry = FindMine(orderId);
        if (!entry)
            entry = &m_entries.emplace_back(
                JournalEntry{.Id = orderId, .UserId = CurrentUserId(), .Server = CurrentServer()});
        entry->Step = OrderStep::Shipped;
        entry->Granting = true;
    }
    if (!Write())
    {
        m_entries = before;
        Log::Error(
            Format("The goods of {0} paid orders wait for the next start, as the orders of this device cannot be "
                   "written",
                   orderIds.size()));
        return false;
    }
    OpenGrant();
    return true;
}

// Matches delivered items to orders still waiting as Created, and answers the items that the
// caller is to grant now: all of them when the journal was written, otherwise only those that no
// order accounts for.
std::vector<std::string> OrderJournal::ShippedUnseen(const std::vector<std::string>& purchaseItemIds)
{
    const std::vector<JournalEntry> before = m_entries;
    JournalEntry unseen{.Id = NewLocalId(),
                        .Step = OrderStep::Shipped,
                        .UserId = CurrentUserId(),
                        .Server = CurrentServer(),
                        .Granting = true};
    for (const std::string& item : purchaseItemIds)
    {
        // Each match leaves the Created step, so one order answers for one item only. With items
        // {a, a} and a single waiting order for a, the first takes that order and the second goes
        // to the unseen entry.
        const auto waiting = std::ranges::find_if(m_entries, [&](const JournalEntry& entry) {
            return IsMine(entry) && entry.Step == OrderStep::Created && entry.PurchaseItemIds == std::vector{item};
        });
        if (waiting == m_entries.end())
            unseen.PurchaseItemIds.push_back(item);
        else
        {
            waiting->Step = OrderStep::Shipped;
            waiting->Granting = true;
        }
    }
    // Items that no remembered order accounts for, which nothing else would ever grant.
    const std::vector<std::string> unaccounted = unseen.PurchaseItemIds;
    if (!unseen.PurchaseItemIds.empty())
        m_entries.push_back(std::move(unseen));
    if (Write())
    {
        OpenGrant();
        return purchaseItemIds;
    }

    // The remembered orders are granted at the next start. The rest cannot wait: the back end has shipped them.
    m_entries = before;
    Log::Error(Format("The orders of this device cannot be written: of {0} items delivered, {1} are granted without a "
                      "record, and the rest wait for the next start",
                      purchaseItemIds.size(), unaccounted.size()));
    if (!unaccounted.empty())
    {
        // Recorded in memory although the file is behind, so that CloseGrant can attach the
        // stores' texts and the next successful write includes them.
        m_entries.push_back({.Id = NewLocalId(),
                             .PurchaseItemIds = unaccounted,
                             .Step = OrderStep::Shipped,
                             .UserId = CurrentUserId(),
                             .Server = CurrentServer(),
                             .Granting = true});
        OpenGrant();
    }
    return unaccounted;
}

// Several shipments in one call share a single grant, and only the first posts its closing.
void OrderJournal::OpenGrant()
{
    if (!std::exchange(m_isGranting, true))
        Scheduler::Get().Post([] { OrderJournal::Get().CloseGrant(); });
}

void OrderJournal::CloseGrant()
{
    // Sending may have closed the grant before the posted call runs, which then has nothing to do.
    if (!std::exchange(m_isGranting, false))
        return;
    OrderedMap<std::string, std::string> texts;
    for (const std::string& dataName : std::exchange(m_savedWhileGranting, {}))
    {
        if (const Checked<GameData> store = Player().FindGameData(dataName))
            Guarded([&] { texts.Set(dataName, store->Serialize().ToJson()); });
    }
    for (JournalEntry& entry : m_entries)
    {
        // Nothing saved means nothing granted, as when the buyer's screen is gone: the next start-up grants it.
        if (std::exchange(entry.Granting, false) && !texts.empty())
        {
            entry.Step = OrderStep::Granted;
            // Every entry of the grant gets the texts of all stores saved meanwhile, as nothing
            // tells which store holds which order's goods.
            entry.Unsaved = texts;
        }
    }
    Write();
}

void OrderJournal::Forget(const std::string& orderId)
{
    if (std::erase_if(m_entries, [&](const JournalEntry& entry) { return entry.Id == orderId && IsMine(entry); }) > 0)
        Write();
}

// The order must already be in the journal under the current account and server. Its entry stays
// on file but no longer counts as unsettled, so a start-up does not take it up again.
void OrderJournal::SetAside(const std::string& orderId)
{
    JournalEntry& entry = *FindMine(orderId);
    entry.Step = OrderStep::SetAside;
    Log::Error(Format("The order {0} is set aside: no shop row sells {1}", orderId,
                      entry.PurchaseItemIds.empty() ? "" : entry.PurchaseItemIds.front()));
    Write();
}

// Answers one more than the highest number in use, across all accounts: with "delivered-3" and
// "delivered-12" present it gives "delivered-13", and "delivered-1" when there are none.
std::string OrderJournal::NewLocalId() const
{
    int last = 0;
    for (const JournalEntry& entry : m_entries)
    {
        int number = 0;
        // The offset is capped at the id's length, as substr throws when it starts past the end.
        const std::string_view digits =
            std::string_view(entry.Id).substr(std::min(LocalIdPrefix.size(), entry.Id.size()));
        // A suffix that is not a number, or is too large for an int, fails to parse and is passed
        // over.
        if (entry.Id.starts_with(LocalIdPrefix) &&
            std::from_chars(digits.begin(), digits.end(), number).ec == std::errc())
            last = std::max(last, number);
    }
    return std::string(LocalIdPrefix) + ToText(last + 1);
}

std::vector<JournalEntry> OrderJournal::Unsettled() const
{
    // Copies, so that the caller can ship or forget orders while walking the list.
    std::vector<JournalEntry> unsettled;
    std::ranges::copy_if(m_entries, std::back_inserter(unsettled), [this](const JournalEntry& entry) {
        return IsMine(entry) && (entry.Step == OrderStep::Created || entry.Step == OrderStep::Shipped);
    });
    return unsettled;
}

bool OrderJournal::IsUnsettled(const std::string& orderId) const
{
    const JournalEntry* entry = FindMine(orderId);
    return entry && (entry->Step == OrderStep::Created || entry->Step == OrderStep::Shipped);
}

std::vector<std::string> OrderJournal::Replay(OrderedMap<std::string, std::string>& allData) const
{
    std::vector<std::string> replayed;
    for (const JournalEntry& entry : m_entries)
    {
        if (!IsMine(entry))
            continue;
        // Later entries hold later texts.
        for (const auto& [dataName, text] : entry.Unsaved)
        {
            // If two entries hold texts A and B for one store, in that order, the store ends up
            // with B and is named once in the result.
            allData.Set(dataName, text);
            if (std::ranges::find(replayed, dataName) == replayed.end())
                replayed.push_back(dataName);
        }
    }
    return replayed;
}

std::optional<std::string> OrderJournal::DropUnsaved(const std::string& dataName)
{
    std::optional<std::string> replayed;
    for (JournalEntry& entry : m_entries)
    {
        if (const std::string* text = entry.Unsaved.Find(dataName))
        {
            replayed = *text;
            entry.Unsaved.Erase(dataName);
        }
    }
    // A granted entry without texts has nothing left to wait for.
    std::erase_if(m_entries,
                  [](const JournalEntry& entry) { return entry.Step == OrderStep::Granted && entry.Unsaved.empty(); });
    if (replayed && !Write())
        Log::Error(Format("The orders of this device still hold the text of {0}, which will be tried again", dataName));
    return replayed;
}

void OrderJournal::NoteSaved(const std::string& dataName)
{
    if (m_isGranting)
        m_savedWhileGranting.insert(dataName);
}

bool OrderJournal::Awaits(const std::string& dataName) const
{
    // While a grant is open it is not yet known which stores will hold the goods, so the answer is
    // yes for every store.
    return m_isGranting || std::ranges::any_of(m_entries, [&](const JournalEntry& entry) {
               return IsMine(entry) && entry.Unsaved.Contains(dataName);
           });
}

// Tells whether the upload may go ahead. The entries take over the text being sent, because
// Confirmed compares against exactly that text.
bool OrderJournal::Sending(const std::string& dataName, const std::string& text)
{
    // A grant is over by the time anything else runs, and this text may be the first to hold its goods.
    CloseGrant();
    bool changed = false;
    for (JournalEntry& entry : m_entries)
    {
        if (std::string* unsaved = entry.Unsaved.Find(dataName); unsaved && *unsaved != text && IsMine(entry))
        {
            *unsaved = text;
            changed = true;
        }
    }
    // A journal that is behind is tried again even when no text changed, since the answer below
    // depends on the file being current.
    if (changed || m_isBehind)
        Write();
    // Once the back end holds goods, a file that says they were never granted would grant them again.
    return !m_isBehind || !Awaits(dataName);
}

void OrderJournal::Confirmed(const std::string& dataName, const std::string& text)
{
    bool changed = false;
    // If T1 is being uploaded when a grant stores T2, the confirmation of T1 clears nothing and
    // the entry waits for T2. An entry with texts for two stores stays until both are confirmed.
    for (JournalEntry& entry : m_entries)
    {
        // A text that was on its way as the goods came is older than they are.
        if (const std::string* unsaved = entry.Unsaved.Find(dataName); unsaved && *unsaved == text && IsMine(entry))
        {
            entry.Unsaved.Erase(dataName);
            changed = true;
        }
    }
    changed |= std::erase_if(m_entries, [this](const JournalEntry& entry) {
                   return IsMine(entry) && entry.Step == OrderStep::Granted && entry.Unsaved.empty();
               }) > 0;
    if (changed)
        Write();
}

void OrderJournal::Clear()
{
    // Other accounts' entries stay. An open grant is dropped with the rest, so its posted closing
    // finds nothing to do.
    std::erase_if(m_entries, [this](const JournalEntry& entry) { return IsMine(entry); });
    m_savedWhileGranting.clear();
    m_isGranting = false;
    Write();
}

}

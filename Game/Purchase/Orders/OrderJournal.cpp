/*
 * Keeps a list of orders in memory and mirrors it to orders.json, so that goods paid for are
 * neither lost nor granted twice. An order enters through Created, moves on through Shipped or
 * ShippedUnseen, and gets the texts of its stores when CloseGrant ends the grant that OpenGrant
 * began. Sending then refreshes those texts, and Confirmed removes them as the back end takes
 * them; an entry that is granted and has no text left is erased. At a load, Replay compares
 * digests of the back end's texts with those in Bases to choose between putting a kept text back
 * and granting again. Methods change m_entries first and call Write after, and those that cannot
 * go on without a record restore the entries when Write answers false.
 */
#include "Game/Purchase/Orders/OrderJournal.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Strings.h"
#include "Engine/Tasks/Scheduler.h"
#include "Framework/Runtime/Security/HashTool.h"
#include "Framework/Runtime/Utility/JsonMapping.h"
#include "Game/Data/GameData.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Net/GameNetManager.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <ranges>
#include <set>

namespace Game::inline Purchase
{
namespace
{

/// The form that older games wrote: one object, which damage anywhere made unreadable.
constexpr std::string_view OlderFormKey = "Orders";

/// "http://127.0.0.1:40123/apple/dorvo" as "http://127.0.0.1/apple/dorvo".
std::string WithoutPort(std::string_view url)
{
    const size_t scheme = url.find("://");
    // Without a scheme the authority begins at 0; with one, three characters after the colon, past
    // "://".
    const size_t start = scheme == std::string_view::npos ? 0 : scheme + 3;
    // A url without a path makes find answer npos, which min turns into the url's length.
    const size_t end = std::min(url.find('/', start), url.size());
    std::string authority(url.substr(start, end - start));
    const size_t colon = authority.rfind(':');
    // A colon inside the brackets of an IPv6 address is no port: in "[::1]" a ']' follows the last
    // colon, so the address stays whole, while "[::1]:8080" becomes "[::1]". A colon with nothing
    // after it counts as a port too and is removed.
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

/// A back end that names itself is known by that name, however its address is written.
std::string CurrentServer()
{
    const GameNetManager& net = *GameNetManager::Instance();
    // The prefix keeps a back end's id from ever equalling an address, so entries stored under the
    // two kinds of name do not mix. Load moves an entry from the address to the id once the back
    // end gives one.
    return net.GetBackEndId().empty() ? WithoutPort(net.GetServerUrl()) : "id:" + net.GetBackEndId();
}

// Bases and m_backEndTexts hold this in place of whole texts, so "the same text" means an equal
// digest wherever the two are compared.
std::string Digest(std::string_view text)
{
    return HashTool::CalSha1(text);
}

/// The entries' texts, one for each entry, from either form of the file.
std::vector<std::string> EntryTexts(const std::string& content)
{
    std::vector<std::string> texts;
    bool isOlderForm = false;
    try
    {
        const JsonData whole = JsonData::Parse(content);
        // A file in the newer form with a single entry may parse as one object as well; lacking
        // the older key, it falls through to the reading by lines.
        if (const JsonData* orders = whole.GetKind() == JsonData::Kind::Object ? whole.Find(OlderFormKey) : nullptr)
        {
            for (const JsonData& entry : orders->Items())
                texts.push_back(entry.ToJson());
            isOlderForm = true;
        }
    }
    catch (const std::exception&)
    {
        // An entry a line, or damaged.
        isOlderForm = false;
    }
    if (isOlderForm)
        return texts;
    // The older form may have failed after some entries were added; they must go, or the reading
    // by lines would add to them.
    texts.clear();
    for (const auto line : std::views::split(content, '\n'))
    {
        if (std::string text(line.begin(), line.end()); !Trim(text).empty())
            texts.push_back(std::move(text));
    }
    return texts;
}
}

OrderJournal::OrderJournal()
{
    if (const std::string& folder = Runtime::Current().Settings().DataFolder; !folder.empty())
        m_path = folder + "/orders.json";
    Load();
}

// Reads each entry on its own, so that one that fails to parse or to map leaves the rest usable. A
// missing file, or no data folder, leaves the journal empty.
void OrderJournal::Load()
{
    if (m_path.empty() || !Files::Exists(m_path))
        return;
    std::string unreadable;
    std::string reason;
    for (const std::string& text : EntryTexts(Files::Read(m_path)))
    {
        try
        {
            JournalEntry entry;
            FromJsonData(JsonData::Parse(text), entry);
            m_entries.push_back(std::move(entry));
        }
        catch (const std::exception& failure)
        {
            // The raw text is kept, not a parsed form, with the line break that separates it from
            // the next one set aside.
            unreadable += text + "\n";
            reason = failure.what();
        }
    }
    if (!unreadable.empty())
    {
        // Kept beside, for whoever can tell from it what was paid; the back end still ships what it holds as paid.
        const std::string aside = m_path + ".damaged";
        try
        {
            // Appends to what earlier starts set aside. This comes before Write, which rewrites
            // the journal without the unreadable entries: if it throws, Write is skipped here and
            // the journal file keeps them.
            Files::WriteAtomically(aside, (Files::Exists(aside) ? Files::Read(aside) : "") + unreadable);
            Write();
        }
        catch (const std::exception& failure)
        {
            Log::Exception(failure);
        }
        Log::Error(Format("An order of this device cannot be read ({0}); it is kept in {1}, and the others are read",
                          reason, aside));
    }

    // Written before entries named their account, when this device knew no other; or before the back end said what it
    // is, when it was known by its address.
    if (const std::string userId = CurrentUserId(); !userId.empty())
    {
        const std::string address = WithoutPort(GameNetManager::Instance()->GetServerUrl());
        for (JournalEntry& entry : m_entries)
        {
            // Entries of other accounts match neither half and stay as they are. The new owner is
            // set in memory here and reaches the file with the next Write.
            if ((entry.UserId.empty() && entry.Server.empty()) || (entry.UserId == userId && entry.Server == address))
            {
                entry.UserId = userId;
                entry.Server = CurrentServer();
            }
        }
    }
}

// Rewrites the whole file from m_entries, those of other accounts included, and answers whether
// file and entries now agree. Failures do not leave as exceptions: they set m_isBehind, which
// Sending consults and the next success clears.
bool OrderJournal::Write()
{
    // Without a data folder the journal lives in memory alone and counts as written, so purchases
    // are not refused for it.
    if (m_path.empty())
        return true;
    try
    {
        std::string lines;
        for (const JournalEntry& entry : m_entries)
            lines += ToJsonData(entry).ToJson() + "\n";
        // A journal that holds nothing is retired, so that no later game takes it for one that does.
        if (!lines.empty())
            Files::WriteAtomically(m_path, lines);
        else if (std::error_code failure; !std::filesystem::remove(m_path, failure) && failure)
            throw Error(Format("cannot write {0}: {1}", m_path, failure.message()));
        m_isBehind = false;
        // Whatever had no record has one now, so Sending holds these entries' texts back like the
        // others if a later write fails.
        for (JournalEntry& entry : m_entries)
            entry.Unrecorded = false;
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

// Both halves must match, since the same user id can occur on two back ends. Both are asked for at
// each call, so a change of login changes which entries the other methods touch.
bool OrderJournal::IsMine(const JournalEntry& entry) const
{
    return entry.UserId == CurrentUserId() && entry.Server == CurrentServer();
}

// Answers a pointer into m_entries, or null. Adding or erasing an entry can invalidate it, so look
// it up again after such a change.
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

// The entry is added before the write and taken back if that fails, so an order the caller must
// not go on to pay leaves no trace among the entries.
void OrderJournal::Created(const std::string& orderId, const std::string& purchaseItemId)
{
    m_entries.push_back(
        {.Id = orderId, .PurchaseItemIds = {purchaseItemId}, .UserId = CurrentUserId(), .Server = CurrentServer()});
    if (!Write())
    {
        m_entries.pop_back();
        throw Error("an order that this device cannot remember is not paid for");
    }
}

bool OrderJournal::Shipped(const std::vector<std::string>& orderIds)
{
    // A copy of everything, since the loop may both change entries and add some; putting it back
    // undoes both at once.
    const std::vector<JournalEntry> before = m_entries;
    for (const std::string& orderId : orderIds)
    {
        // A purchase outlives a reset of the player's data, which forgets its order.
        JournalEntry* entry = FindMine(orderId);
        if (!entry)
            entry = &m_entries.emplace_back(
                JournalEntry{.Id = orderId, .UserId = CurrentUserId(), .Server = CurrentServer()});
        // An id listed twice finds the entry that its first turn made, so it gets no second one.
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
    // Comes after the write, so that no grant is open for orders that the file does not know as
    // shipped.
    OpenGrant();
    return true;
}

// Matches each item to a waiting order of just that item and gathers the rest in one entry with a
// local id. With one created order of A and the items A, A, B, the first A settles that order,
// while the second A and B go to the new entry. The answer is then A, A, B, or, when the write
// fails, just A, B.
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
        // Entries stand in order of creation, so the first match is the oldest. Its step changes
        // at once, so a second item of the same kind finds the next order and not this one again.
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
        // The restored list no longer has the first unseen entry, so it is made again. Unrecorded
        // tells Sending not to hold back its texts, although the file is behind.
        m_entries.push_back({.Id = NewLocalId(),
                             .PurchaseItemIds = unaccounted,
                             .Step = OrderStep::Shipped,
                             .UserId = CurrentUserId(),
                             .Server = CurrentServer(),
                             .Granting = true,
                             .Unrecorded = true});
        OpenGrant();
    }
    return unaccounted;
}

// The first call of a grant posts its end; further ones before that join the open grant, whose
// saved stores then count for all of its entries.
void OrderJournal::OpenGrant()
{
    if (!std::exchange(m_isGranting, true))
        Scheduler::Get().Post([] { OrderJournal::Get().CloseGrant(); });
}

// Ends the grant and ties its goods to texts. The posted call and Sending both come here, and
// whichever is second finds the flag down and does nothing.
void OrderJournal::CloseGrant()
{
    if (!std::exchange(m_isGranting, false))
        return;
    OrderedMap<std::string, std::string> texts;
    // The exchange leaves the set empty for the next grant. Each store is serialized as it is now,
    // not as it was when it was saved.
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
            entry.Unsaved = texts;
            entry.Bases.Clear();
            for (const auto& [dataName, text] : texts)
                entry.Bases.Set(dataName, m_backEndTexts.Contains(dataName) ? m_backEndTexts.At(dataName) : "");
        }
    }
    Write();
}

void OrderJournal::Forget(const std::string& orderId)
{
    if (std::erase_if(m_entries, [&](const JournalEntry& entry) { return entry.Id == orderId && IsMine(entry); }) > 0)
        Write();
}

// Needs an order that this account has in the journal, as the entry is used without a check. The
// new step takes it out of Unsettled, while the entry itself stays.
void OrderJournal::SetAside(const std::string& orderId)
{
    JournalEntry& entry = *FindMine(orderId);
    entry.Step = OrderStep::SetAside;
    Log::Error(Format("The order {0} is set aside: no shop row sells {1}", orderId,
                      entry.PurchaseItemIds.empty() ? "" : entry.PurchaseItemIds.front()));
    Write();
}

// One more than the highest number in use, over the entries of all accounts: "delivered-2" and
// "delivered-7" give "delivered-8", and a journal without such ids gives "delivered-1".
std::string OrderJournal::NewLocalId() const
{
    int last = 0;
    for (const JournalEntry& entry : m_entries)
    {
        int number = 0;
        // The min keeps substr from throwing on an id shorter than the prefix; whether the prefix
        // is really there is tested below.
        const std::string_view digits =
            std::string_view(entry.Id).substr(std::min(LocalIdPrefix.size(), entry.Id.size()));
        if (entry.Id.starts_with(LocalIdPrefix) &&
            std::from_chars(digits.begin(), digits.end(), number).ec == std::errc())
            last = std::max(last, number);
    }
    return std::string(LocalIdPrefix) + ToText(last + 1);
}

// Answers copies, so a caller can settle or forget orders while it walks the list; IsUnsettled
// tells whether a copy is still current.
std::vector<JournalEntry> OrderJournal::Unsettled() const
{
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

// Works in three passes: find the stores whose back-end text is neither the base nor the kept
// text, send the entries that share them back to be granted again, then put the remaining texts
// into allData. It needs allData as the back end sent it, since the digests taken first become
// m_backEndTexts.
OrderJournal::Replayed OrderJournal::Replay(OrderedMap<std::string, std::string>& allData)
{
    m_backEndTexts.Clear();
    for (const auto& [dataName, text] : allData)
        m_backEndTexts.Set(dataName, Digest(text));
    const auto held = [this](const std::string& dataName) {
        return m_backEndTexts.Contains(dataName) ? m_backEndTexts.At(dataName) : "";
    };

    // Over another device's newer save a kept text would undo that device's progress, and dropping it would lose the
    // goods: the order is granted again, on the newer text. Later texts of a store hold the goods of earlier entries,
    // so every entry that shares a store with one granted again is granted again too.
    // An entry of the earliest form does not say which save its text was made on, so that text never replaces one.
    std::set<std::string> overtaken;
    for (const JournalEntry& entry : m_entries)
    {
        for (const auto& [dataName, text] : entry.Unsaved)
        {
            const std::string* base = entry.Bases.Find(dataName);
            // With base D1 and kept text D2, a back end at D1 takes the text, one at D2 has it
            // already, and one at D3 has been overtaken.
            if (IsMine(entry) && (!base || *base != held(dataName)) && Digest(text) != held(dataName))
                overtaken.insert(dataName);
        }
    }
    bool changed = false;
    // Repeats until a pass adds no store. If bag is overtaken and an entry holds bag and gems,
    // gems is overtaken too, and an earlier entry that holds just gems is caught on the next pass.
    // A caught entry loses its texts and so cannot match again, which ends the loop.
    for (bool spread = !overtaken.empty(); spread;)
    {
        spread = false;
        for (JournalEntry& entry : m_entries)
        {
            const bool shares = std::ranges::any_of(
                entry.Unsaved, [&](const auto& unsaved) { return overtaken.contains(unsaved.first); });
            if (!IsMine(entry) || entry.Step != OrderStep::Granted || !shares)
                continue;
            Log::Error(Format("Another device has saved since the goods of the order {0} were granted here: it is "
                              "granted again, on that device's save",
                              entry.Id));
            for (const auto& [dataName, text] : entry.Unsaved)
                spread |= overtaken.insert(dataName).second;
            entry.Unsaved.Clear();
            entry.Bases.Clear();
            // The back end lists it while no save holds its goods.
            entry.Step = entry.Listed ? OrderStep::Granted : OrderStep::Shipped;
            changed = true;
        }
    }

    Replayed replayed;
    for (JournalEntry& entry : m_entries)
    {
        if (!IsMine(entry))
            continue;
        // Later entries hold later texts.
        for (const auto& [dataName, text] : OrderedMap(entry.Unsaved))
        {
            const std::string* base = entry.Bases.Find(dataName);
            // After the first two passes, a base that differs means that the kept text equals the
            // back end's. That holds for the first text put in place; once an earlier entry has
            // replaced the store, a later entry's text must go over it whatever its base.
            if ((!base || *base != held(dataName)) &&
                std::ranges::find(replayed.Stores, dataName) == replayed.Stores.end())
            {
                // The back end has this text already: its answer was lost.
                entry.Unsaved.Erase(dataName);
                entry.Bases.Erase(dataName);
                changed = true;
                continue;
            }
            allData.Set(dataName, text);
            if (std::ranges::find(replayed.Stores, dataName) == replayed.Stores.end())
                replayed.Stores.push_back(dataName);
        }
        // An entry whose texts were all dropped as already held has nothing left for an upload to
        // settle, so it is not named.
        if (entry.Listed && !entry.Unsaved.empty())
            replayed.Settles.push_back(entry.Id);
    }
    if (changed)
    {
        std::erase_if(m_entries, [this](const JournalEntry& entry) {
            return IsMine(entry) && entry.Step == OrderStep::Granted && entry.Unsaved.empty();
        });
        Write();
    }
    return replayed;
}

// Can be called again for the same orders: texts are replaced by newer ones, and entries are made
// just for ids not yet known.
void OrderJournal::KeepUnsettled(const std::vector<std::string>& orderIds,
                                 const OrderedMap<std::string, std::string>& texts)
{
    for (const std::string& orderId : orderIds)
    {
        JournalEntry* entry = FindMine(orderId);
        if (!entry)
            entry = &m_entries.emplace_back(
                JournalEntry{.Id = orderId, .UserId = CurrentUserId(), .Server = CurrentServer()});
        entry->Step = OrderStep::Granted;
        entry->Listed = true;
        for (const auto& [dataName, text] : texts)
        {
            // While a text waits, its base stays the one it was first made on; replacing the text
            // does not change what the back end holds.
            if (!entry->Unsaved.Contains(dataName))
                entry->Bases.Set(dataName, m_backEndTexts.Contains(dataName) ? m_backEndTexts.At(dataName) : "");
            entry->Unsaved.Set(dataName, text);
        }
    }
    if (!Write())
        Log::Error(Format("The orders {0} stay unsettled, and the texts that hold their goods cannot be kept on this "
                          "device: the next start grants them again",
                          Join(orderIds, ", ")));
}

bool OrderJournal::HoldsGoodsOf(const std::string& orderId) const
{
    const JournalEntry* entry = FindMine(orderId);
    // Confirmed erases an entry once its texts have arrived, so m_settledHere answers for those
    // that are gone.
    return m_settledHere.contains(orderId) || (entry && entry->Listed && !entry->Unsaved.empty());
}

// The count is written to the file, so it runs on across starts. With a limit of 3, the first two
// calls answer true, the third logs and answers false, and later ones answer false without
// logging. An unknown order has nothing to wait for.
bool OrderJournal::StillUndescribed(const std::string& orderId)
{
    JournalEntry* entry = FindMine(orderId);
    if (!entry)
        return false;
    ++entry->Undescribed;
    Write();
    if (entry->Undescribed < MostUndescribedStarts)
        return true;
    if (entry->Undescribed == MostUndescribedStarts)
        Log::Warning(Format("The back end could not describe the order {0} at {1} starts: it is kept, and asked after "
                            "again, but ship_all no longer waits for it",
                            orderId, MostUndescribedStarts));
    return false;
}

// When several entries hold the store, the answer is the text of the last, which is the latest. An
// entry that still has other stores stays; a granted one with none left is erased.
std::optional<std::string> OrderJournal::DropUnsaved(const std::string& dataName)
{
    std::optional<std::string> replayed;
    for (JournalEntry& entry : m_entries)
    {
        if (const std::string* text = entry.Unsaved.Find(dataName); text && IsMine(entry))
        {
            // Copied before the erase, which ends the life of the text pointed to.
            replayed = *text;
            entry.Unsaved.Erase(dataName);
            entry.Bases.Erase(dataName);
        }
    }
    std::erase_if(m_entries, [this](const JournalEntry& entry) {
        return IsMine(entry) && entry.Step == OrderStep::Granted && entry.Unsaved.empty();
    });
    if (replayed && !Write())
        Log::Error(Format("The orders of this device still hold the text of {0}, which will be tried again", dataName));
    return replayed;
}

void OrderJournal::NoteSaved(const std::string& dataName)
{
    if (m_isGranting)
        m_savedWhileGranting.insert(dataName);
}

// True for any store while a grant is open, since entries receive their texts only when it closes.
bool OrderJournal::Awaits(const std::string& dataName) const
{
    return m_isGranting || std::ranges::any_of(m_entries, [&](const JournalEntry& entry) {
               return IsMine(entry) && entry.Unsaved.Contains(dataName);
           });
}

// Puts the outgoing text into each of this account's entries that wait on the store, and has it
// written before it leaves. Confirmed recognises a text by equality, so an entry with an older one
// would not be settled by the answer.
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
    // Also tries again when an earlier write failed, so a journal that can be written once more
    // lets the text go in this same call.
    if (changed || m_isBehind)
        Write();
    // Once the back end holds goods, a file that says they were never granted would grant them again. Goods that no
    // file records are owed by nothing else, and leave at once.
    return !m_isBehind || std::ranges::none_of(m_entries, [&](const JournalEntry& entry) {
        return IsMine(entry) && !entry.Unrecorded && entry.Unsaved.Contains(dataName);
    });
}

// The back end now holds this text, so it becomes the known state of the store, and entries
// waiting on the store either lose their text or get a new base.
void OrderJournal::Confirmed(const std::string& dataName, const std::string& text)
{
    const std::string digest = Digest(text);
    m_backEndTexts.Set(dataName, digest);
    bool changed = false;
    for (JournalEntry& entry : m_entries)
    {
        const std::string* unsaved = entry.Unsaved.Find(dataName);
        if (!unsaved || !IsMine(entry))
            continue;
        // Say T1 was sent, then a grant kept T2. The answer for T1 leaves T2 waiting with T1 as
        // its base, so the next Replay finds the back end at T1 and puts T2 back, instead of
        // taking T1 for another device's save.
        if (*unsaved == text)
        {
            entry.Unsaved.Erase(dataName);
            entry.Bases.Erase(dataName);
        }
        else
        {
            // A text that was on its way as the goods came is older than they are, and the back end now holds it.
            entry.Bases.Set(dataName, digest);
        }
        changed = true;
    }
    // Must come before the erase below, which removes these entries and with them the knowledge
    // that their goods arrived.
    for (const JournalEntry& entry : m_entries)
    {
        if (IsMine(entry) && entry.Listed && entry.Unsaved.empty())
            m_settledHere.insert(entry.Id);
    }
    changed |= std::erase_if(m_entries, [this](const JournalEntry& entry) {
                   return IsMine(entry) && entry.Step == OrderStep::Granted && entry.Unsaved.empty();
               }) > 0;
    if (changed)
        Write();
}

void OrderJournal::Clear()
{
    std::erase_if(m_entries, [this](const JournalEntry& entry) { return IsMine(entry); });
    m_savedWhileGranting.clear();
    // The CloseGrant already posted finds the flag down and returns, so goods of the old player
    // are not tied to the new one's stores.
    m_isGranting = false;
    Write();
}

}

/*
 * Keeps the texts of the stores that hold granted goods on the order entries until the back end
 * confirms them. OpenGrant starts a window in which NoteSaved gathers store names, and CloseGrant
 * turns those into texts; KeepUnsettled takes texts from its caller instead. Sending brings the
 * entries in line with a text about to leave, and Confirmed takes it off them. Replay fills
 * m_backEndTexts, the digests on which later texts are based, so it has to run before those are
 * kept.
 */
#include "Game/Purchase/Orders/KeptTexts.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Engine/Tasks/Scheduler.h"
#include "Game/Data/GameData.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Purchase/Orders/JournalAccount.h"
#include "Game/Purchase/Orders/JournalReplay.h"
#include "Game/Purchase/Orders/OrderJournal.h"

#include <algorithm>

namespace Game::inline Purchase
{

Replayed KeptTexts::Replay(OrderedMap<std::string, std::string>& allData)
{
    bool changed = false;
    Replayed replayed = ReplayKeptTexts(m_entries, m_backEndTexts, allData, changed);
    if (changed)
        Write();
    return replayed;
}

void KeptTexts::KeepUnsettled(const std::vector<std::string>& orderIds,
                              const OrderedMap<std::string, std::string>& texts)
{
    for (const std::string& orderId : orderIds)
    {
        // Looked up anew for each id, as emplace_back may move the entries and leave an earlier
        // pointer dangling.
        JournalEntry* entry = FindMine(m_entries, orderId);
        if (!entry)
            entry = &m_entries.emplace_back(
                JournalEntry{.Id = orderId, .UserId = CurrentUserId(), .Server = CurrentServer()});
        entry->Step = OrderStep::Granted;
        entry->Listed = true;
        for (const auto& [dataName, text] : texts)
        {
            // Asked before the text is set below: a second text for a store replaces one that was
            // never confirmed, so the first base still stands. An empty base means that the back
            // end held no text of the store.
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

bool KeptTexts::HoldsGoodsOf(const std::string& orderId) const
{
    const JournalEntry* entry = FindMine(m_entries, orderId);
    // A settled order's entry is erased, so its id in m_settledHere is what still keeps it from
    // being granted again from a list.
    return m_settledHere.contains(orderId) || (entry && entry->Listed && !entry->Unsaved.empty());
}

std::optional<std::string> KeptTexts::DropUnsaved(const std::string& dataName)
{
    std::optional<std::string> replayed;
    for (JournalEntry& entry : m_entries)
    {
        if (const std::string* text = entry.Unsaved.Find(dataName); text && IsMine(entry))
        {
            // Later entries hold later texts, so the last match is the one to return.
            replayed = *text;
            entry.Unsaved.Erase(dataName);
            entry.Bases.Erase(dataName);
        }
    }
    EraseDone(m_entries);
    if (replayed && !Write())
        Log::Error(Format("The orders of this device still hold the text of {0}, which will be tried again", dataName));
    return replayed;
}

void KeptTexts::NoteSaved(const std::string& dataName)
{
    // Just the name is noted: the text is taken as the grant closes, with every change made until
    // then.
    if (m_isGranting)
        m_savedWhileGranting.insert(dataName);
}

bool KeptTexts::Awaits(const std::string& dataName) const
{
    // While a grant is open the answer is yes for any store, as the stores that it will touch are
    // not known yet.
    return m_isGranting || std::ranges::any_of(m_entries, [&](const JournalEntry& entry) {
               return IsMine(entry) && entry.Unsaved.Contains(dataName);
           });
}

bool KeptTexts::Sending(const std::string& dataName, const std::string& text)
{
    // A grant is over by the time anything else runs, and this text may be the first to hold its goods.
    CloseGrant();
    bool changed = false;
    for (JournalEntry& entry : m_entries)
    {
        // With "A" kept and "B" about to leave, the entry takes "B", so that Confirmed can match
        // it. The base stays, as the back end has not changed yet.
        if (std::string* unsaved = entry.Unsaved.Find(dataName); unsaved && *unsaved != text && IsMine(entry))
        {
            *unsaved = text;
            changed = true;
        }
    }
    if (changed || m_file.IsBehind())
        Write();
    // Once the back end holds goods, a file that says they were never granted would grant them again. Goods that no
    // file records are owed by nothing else, and leave at once.
    return !m_file.IsBehind() || std::ranges::none_of(m_entries, [&](const JournalEntry& entry) {
        return IsMine(entry) && !entry.Unrecorded && entry.Unsaved.Contains(dataName);
    });
}

void KeptTexts::Confirmed(const std::string& dataName, const std::string& text)
{
    const std::string digest = TextDigest(text);
    // Recorded even if no entry waits for this store, since the next grant takes its base from
    // here.
    m_backEndTexts.Set(dataName, digest);
    bool changed = false;
    for (JournalEntry& entry : m_entries)
    {
        const std::string* unsaved = entry.Unsaved.Find(dataName);
        if (!unsaved || !IsMine(entry))
            continue;
        // If "A" was sent and the entry has since come to hold "B", the answer for "A" leaves "B"
        // waiting, now based on "A".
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
    // Has to come before EraseDone, which removes the very entries whose ids are collected here.
    for (const JournalEntry& entry : m_entries)
    {
        if (IsMine(entry) && entry.Listed && entry.Unsaved.empty())
            m_settledHere.insert(entry.Id);
    }
    changed |= EraseDone(m_entries);
    if (changed)
        Write();
}

void KeptTexts::OpenGrant()
{
    // The first call of a grant posts the close and later ones join it, so orders granted together
    // share one set of texts.
    if (!std::exchange(m_isGranting, true))
        Scheduler::Get().Post([] { OrderJournal::Get().Texts().CloseGrant(); });
}

void KeptTexts::CloseGrant()
{
    // Sending may have closed the grant already; the posted call then finds nothing to do.
    if (!std::exchange(m_isGranting, false))
        return;
    OrderedMap<std::string, std::string> texts;
    // The exchange empties the set, so the next grant starts without these names.
    for (const std::string& dataName : std::exchange(m_savedWhileGranting, {}))
    {
        if (const Checked<GameData> store = Player().FindGameData(dataName))
            Guarded([&] { texts.Set(dataName, store->Serialize().ToJson()); });
    }
    // The Granting mark is cleared even when there are no texts, and the entry then keeps its
    // earlier step.
    for (JournalEntry& entry : m_entries)
    {
        // Nothing saved means nothing granted, as when the buyer's screen is gone: the next start-up grants it.
        if (std::exchange(entry.Granting, false) && !texts.empty())
        {
            entry.Step = OrderStep::Granted;
            // Each order gets every text, as nothing tells which store took whose goods: two
            // orders granted over two stores are both done once both stores are confirmed.
            entry.Unsaved = texts;
            entry.Bases.Clear();
            for (const auto& [dataName, text] : texts)
                entry.Bases.Set(dataName, m_backEndTexts.Contains(dataName) ? m_backEndTexts.At(dataName) : "");
        }
    }
    Write();
}

void KeptTexts::EndGrant()
{
    // Drops the grant without taking any texts; a close that is still posted then returns at once.
    m_savedWhileGranting.clear();
    m_isGranting = false;
}

}

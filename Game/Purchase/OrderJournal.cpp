#include "Game/Purchase/OrderJournal.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Tasks/Scheduler.h"
#include "Framework/Runtime/Utility/JsonMapping.h"
#include "Game/Data/GameData.h"
#include "Game/Data/GameDataManager.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace Game::inline Purchase
{
namespace
{

struct JournalFile
{
    std::vector<JournalEntry> Orders;

    void MapJson(auto& fields) { fields("Orders", Orders); }
};

}

OrderJournal::OrderJournal()
{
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
        m_entries = std::move(file.Orders);
    }
    catch (const std::exception& failure)
    {
        // Kept beside, for whoever can tell from it what was paid; the back end still ships what it holds as paid.
        const std::string aside = m_path + ".damaged";
        std::error_code ignored;
        std::filesystem::rename(m_path, aside, ignored);
        Log::Error(
            Format("The orders of this device cannot be read ({0}); the file is now {1}", failure.what(), aside));
    }
}

bool OrderJournal::Write() const
{
    return m_path.empty() ||
           Guarded([this] { Files::WriteAtomically(m_path, ToJsonData(JournalFile{m_entries}).ToJson()); });
}

void OrderJournal::Created(const std::string& orderId, const std::string& purchaseItemId)
{
    m_entries.push_back({.Id = orderId, .PurchaseItemIds = {purchaseItemId}});
    if (!Write())
        throw Error("an order that this device cannot remember is not paid for");
}

void OrderJournal::Shipped(const std::string& orderId, const std::vector<std::string>& purchaseItemIds)
{
    const auto known = std::ranges::find(m_entries, orderId, &JournalEntry::Id);
    JournalEntry& entry = known != m_entries.end() ? *known : m_entries.emplace_back(JournalEntry{.Id = orderId});
    entry.PurchaseItemIds = purchaseItemIds;
    entry.Step = OrderStep::Shipped;
    entry.Granting = true;
    Write();

    if (!std::exchange(m_isGranting, true))
        Scheduler::Get().Post([] { OrderJournal::Get().CloseGrant(); });
}

void OrderJournal::CloseGrant()
{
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
            entry.Unsaved = texts;
        }
    }
    Write();
}

void OrderJournal::Forget(const std::string& orderId)
{
    if (std::erase_if(m_entries, [&](const JournalEntry& entry) { return entry.Id == orderId; }) > 0)
        Write();
}

std::string OrderJournal::NewLocalId() const
{
    int last = 0;
    for (const JournalEntry& entry : m_entries)
    {
        int number = 0;
        const std::string_view digits =
            std::string_view(entry.Id).substr(std::min(LocalIdPrefix.size(), entry.Id.size()));
        if (entry.Id.starts_with(LocalIdPrefix) &&
            std::from_chars(digits.begin(), digits.end(), number).ec == std::errc())
            last = std::max(last, number);
    }
    return std::string(LocalIdPrefix) + ToText(last + 1);
}

std::vector<JournalEntry> OrderJournal::Unsettled() const
{
    std::vector<JournalEntry> unsettled;
    std::ranges::copy_if(m_entries, std::back_inserter(unsettled),
                         [](const JournalEntry& entry) { return entry.Step != OrderStep::Granted; });
    return unsettled;
}

std::vector<std::string> OrderJournal::Replay(OrderedMap<std::string, std::string>& allData) const
{
    std::vector<std::string> replayed;
    for (const JournalEntry& entry : m_entries)
    {
        // Later entries hold later texts.
        for (const auto& [dataName, text] : entry.Unsaved)
        {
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
    return m_isGranting ||
           std::ranges::any_of(m_entries, [&](const JournalEntry& entry) { return entry.Unsaved.Contains(dataName); });
}

void OrderJournal::Sending(const std::string& dataName, const std::string& text)
{
    // A grant is over by the time anything else runs, and this text may be the first to hold its goods.
    CloseGrant();
    bool changed = false;
    for (JournalEntry& entry : m_entries)
    {
        if (std::string* unsaved = entry.Unsaved.Find(dataName); unsaved && *unsaved != text)
        {
            *unsaved = text;
            changed = true;
        }
    }
    if (changed)
        Write();
}

void OrderJournal::Confirmed(const std::string& dataName, const std::string& text)
{
    bool changed = false;
    for (JournalEntry& entry : m_entries)
    {
        // A text that was on its way as the goods came is older than they are.
        if (const std::string* unsaved = entry.Unsaved.Find(dataName); unsaved && *unsaved == text)
        {
            entry.Unsaved.Erase(dataName);
            changed = true;
        }
    }
    changed |= std::erase_if(m_entries, [](const JournalEntry& entry) {
                   return entry.Step == OrderStep::Granted && entry.Unsaved.empty();
               }) > 0;
    if (changed)
        Write();
}

void OrderJournal::Clear()
{
    m_entries.clear();
    m_savedWhileGranting.clear();
    m_isGranting = false;
    Write();
}

}

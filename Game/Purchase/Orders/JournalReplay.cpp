#include "Game/Purchase/Orders/JournalReplay.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Framework/Runtime/Security/HashTool.h"
#include "Game/Purchase/Orders/JournalAccount.h"

#include <algorithm>
#include <set>

namespace Game::inline Purchase
{

std::string TextDigest(std::string_view text)
{
    return HashTool::CalSha1(text);
}

Replayed ReplayKeptTexts(std::vector<JournalEntry>& entries, OrderedMap<std::string, std::string>& backEndTexts,
                         OrderedMap<std::string, std::string>& allData, bool& changed)
{
    backEndTexts.Clear();
    for (const auto& [dataName, text] : allData)
        backEndTexts.Set(dataName, TextDigest(text));
    const auto held = [&](const std::string& dataName) {
        return backEndTexts.Contains(dataName) ? backEndTexts.At(dataName) : "";
    };

    // Over another device's newer save a kept text would undo that device's progress, and dropping it would lose the
    // goods: the order is granted again, on the newer text. Later texts of a store hold the goods of earlier entries,
    // so every entry that shares a store with one granted again is granted again too.
    // An entry of the earliest form does not say which save its text was made on, so that text never replaces one.
    std::set<std::string> overtaken;
    for (const JournalEntry& entry : entries)
    {
        for (const auto& [dataName, text] : entry.Unsaved)
        {
            const std::string* base = entry.Bases.Find(dataName);
            if (IsMine(entry) && (!base || *base != held(dataName)) && TextDigest(text) != held(dataName))
                overtaken.insert(dataName);
        }
    }
    changed = false;
    for (bool spread = !overtaken.empty(); spread;)
    {
        spread = false;
        for (JournalEntry& entry : entries)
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
    for (JournalEntry& entry : entries)
    {
        if (!IsMine(entry))
            continue;
        // Later entries hold later texts.
        for (const auto& [dataName, text] : OrderedMap(entry.Unsaved))
        {
            const std::string* base = entry.Bases.Find(dataName);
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
        if (entry.Listed && !entry.Unsaved.empty())
            replayed.Settles.push_back(entry.Id);
    }
    if (changed)
        EraseDone(entries);
    return replayed;
}

}

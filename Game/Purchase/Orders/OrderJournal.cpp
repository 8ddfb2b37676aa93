#include "Game/Purchase/Orders/OrderJournal.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Game/Purchase/Orders/JournalAccount.h"

#include <algorithm>
#include <charconv>

namespace Game::inline Purchase
{

OrderJournal::OrderJournal() : m_entries(m_file.Read())
{
    ClaimUnnamed(m_entries);
}

bool OrderJournal::Flush()
{
    return Write();
}

bool OrderJournal::Write()
{
    return m_file.Write(m_entries);
}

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
    const std::vector<JournalEntry> before = m_entries;
    for (const std::string& orderId : orderIds)
    {
        // A purchase outlives a reset of the player's data, which forgets its order.
        JournalEntry* entry = FindMine(m_entries, orderId);
        if (!entry)
            entry = &m_entries.emplace_back(MineNamed(orderId));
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
    m_texts.OpenGrant();
    return true;
}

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
        m_texts.OpenGrant();
        return purchaseItemIds;
    }

    // The remembered orders are granted at the next start. The rest cannot wait: the back end has shipped them.
    m_entries = before;
    Log::Error(Format("The orders of this device cannot be written: of {0} items delivered, {1} are granted without a "
                      "record, and the rest wait for the next start",
                      purchaseItemIds.size(), unaccounted.size()));
    if (!unaccounted.empty())
    {
        m_entries.push_back({.Id = NewLocalId(),
                             .PurchaseItemIds = unaccounted,
                             .Step = OrderStep::Shipped,
                             .UserId = CurrentUserId(),
                             .Server = CurrentServer(),
                             .Granting = true,
                             .Unrecorded = true});
        m_texts.OpenGrant();
    }
    return unaccounted;
}

void OrderJournal::Forget(const std::string& orderId)
{
    if (std::erase_if(m_entries, [&](const JournalEntry& entry) { return entry.Id == orderId && IsMine(entry); }) > 0)
        Write();
}

void OrderJournal::SetAside(const std::string& orderId)
{
    JournalEntry& entry = *FindMine(m_entries, orderId);
    entry.Step = OrderStep::SetAside;
    Log::Error(Format("The order {0} is set aside: no shop row sells {1}", orderId,
                      entry.PurchaseItemIds.empty() ? "" : entry.PurchaseItemIds.front()));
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
    std::ranges::copy_if(m_entries, std::back_inserter(unsettled), [](const JournalEntry& entry) {
        return IsMine(entry) && (entry.Step == OrderStep::Created || entry.Step == OrderStep::Shipped);
    });
    return unsettled;
}

bool OrderJournal::IsUnsettled(const std::string& orderId) const
{
    const JournalEntry* entry = FindMine(m_entries, orderId);
    return entry && (entry->Step == OrderStep::Created || entry->Step == OrderStep::Shipped);
}

bool OrderJournal::StillUndescribed(const std::string& orderId)
{
    JournalEntry* entry = FindMine(m_entries, orderId);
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

void OrderJournal::Clear()
{
    std::erase_if(m_entries, [](const JournalEntry& entry) { return IsMine(entry); });
    m_texts.EndGrant();
    Write();
}

}

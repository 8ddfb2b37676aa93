#include "Game/Purchase/Orders/JournalRecord.h"

#include "Game/GameManager.h"
#include "Game/Purchase/Orders/OrderJournal.h"
#include "Game/Purchase/Orders/OrderLookups.h"
#include "Game/Purchase/PurchaseManager.h"

#include <algorithm>

namespace Game::inline Purchase
{

void JournalRecord::Created(const std::string& orderId, const std::string& purchaseItemId)
{
    OrderJournal::Get().Created(orderId, purchaseItemId);
}

bool JournalRecord::Shipped(const std::string& orderId)
{
    return OrderJournal::Get().Shipped({orderId});
}

Task<> JournalRecord::DeliverEarlierOrders(Grant grant)
{
    const Remembered remembered = co_await ShipRemembered(true);
    m_hasUndescribedOrders = remembered.Undescribed;
    grant({remembered.PurchaseItemIds, {}});
    grant({co_await ShipUnfinished(), {}});
}

Task<std::vector<std::string>> JournalRecord::ShipUnfinished()
{
    // What it delivers could be a remembered order in that state, whose goods the next start-up would grant again.
    if (m_hasUndescribedOrders)
        throw Error("the back end has not described every remembered order, so nothing is shipped unseen until the "
                    "next start-up");
    OrderJournal& journal = OrderJournal::Get();
    // Unless it can be recorded, the back end had better keep it for the next start-up.
    if (!journal.Flush())
        throw Error("nothing is shipped unseen while the orders of this device cannot be written");
    const std::vector<std::string> sold = co_await PurchaseManager::Instance()->ShipUnfinishedOrders();
    co_return sold.empty() ? sold : journal.ShippedUnseen(sold);
}

Task<JournalRecord::Remembered> JournalRecord::ShipRemembered(bool shipPaid)
{
    OrderJournal& journal = OrderJournal::Get();
    const std::vector<JournalEntry> remembered = journal.Unsettled();
    std::vector<std::string> created;
    for (const JournalEntry& entry : remembered)
    {
        const auto isSold = [](const std::string& pid) { return bool(GameManager::GetShopConfigByPid(pid)); };
        if (!std::ranges::all_of(entry.PurchaseItemIds, isSold))
            journal.SetAside(entry.Id);
        else if (entry.Step == OrderStep::Created)
            created.push_back(entry.Id);
    }
    const OrderedMap<std::string, Lookup> lookups = co_await LookUpAll(created);

    Remembered result;
    std::vector<std::string> delivered;
    for (const JournalEntry& entry : remembered)
    {
        if (!journal.IsUnsettled(entry.Id))
            continue;
        const Lookup* lookup = lookups.Find(entry.Id);
        // Shipped to another device whose save holds the goods; this device never saw it ship.
        if (lookup && lookup->SettledBySave && entry.Step == OrderStep::Created)
        {
            Log::Info(Format("The goods of the order {0} are in a save of the account already", entry.Id));
            journal.Forget(entry.Id);
            continue;
        }
        std::optional<OrderState> state = entry.Step == OrderStep::Shipped ? OrderState::FINISHED
                                          : lookup                         ? std::optional(lookup->State)
                                                                           : std::nullopt;
        if (state == OrderState::PAYED && !shipPaid)
            continue;
        if (state == OrderState::PAYED)
            state = co_await ShipRememberedAsync(entry.Id);
        if (state == OrderState::FINISHED)
            delivered.push_back(entry.Id);
        else if (state == OrderState::PENDING)
            journal.Forget(entry.Id);
        // One that is still paid for is delivered by ship_all, which settles it. One in a state that is not known keeps
        // ship_all back, for a few starts.
        else if (!state && journal.StillUndescribed(entry.Id))
            result.Undescribed = true;
    }

    // Granted by the caller inside this call, once for all of them, and only once that is recorded.
    if (delivered.empty() || !journal.Shipped(delivered))
        co_return result;
    for (const JournalEntry& entry : remembered)
    {
        if (std::ranges::find(delivered, entry.Id) != delivered.end())
            result.PurchaseItemIds.insert(result.PurchaseItemIds.end(), entry.PurchaseItemIds.begin(),
                                          entry.PurchaseItemIds.end());
    }
    co_return result;
}

std::vector<std::string> JournalRecord::Replay(OrderedMap<std::string, std::string>& allData)
{
    return OrderJournal::Get().Replay(allData);
}

std::optional<std::string> JournalRecord::DropUnsaved(const std::string& dataName)
{
    return OrderJournal::Get().DropUnsaved(dataName);
}

void JournalRecord::NoteSaved(const std::string& dataName)
{
    OrderJournal::Get().NoteSaved(dataName);
}

bool JournalRecord::MaySend(const std::string& dataName, const std::string& text)
{
    return OrderJournal::Get().Sending(dataName, text);
}

void JournalRecord::Confirmed(const std::string& dataName, const std::string& text)
{
    OrderJournal::Get().Confirmed(dataName, text);
}

bool JournalRecord::Awaits(const std::string& dataName) const
{
    return OrderJournal::Get().Awaits(dataName);
}

void JournalRecord::Clear()
{
    OrderJournal::Get().Clear();
}

}

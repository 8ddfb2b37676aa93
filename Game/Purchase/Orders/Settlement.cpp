#include "Game/Purchase/Orders/Settlement.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Framework/Runtime/Net/NetManager.h"
#include "Game/Data/GameData.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Purchase/Orders/OrderJournal.h"
#include "Game/Purchase/Orders/OrderLookups.h"
#include "Game/Purchase/Orders/OrderRecord.h"

#include <algorithm>

namespace Game::inline Purchase
{

bool Settlement::Granted(const std::vector<std::string>& orderIds)
{
    const std::vector<std::string> settles = OrderRecord::Get().ToSettle(orderIds);
    if (settles.empty())
        return false;
    m_settles.insert(m_settles.end(), settles.begin(), settles.end());
    // The stores that change until the grant's call is over hold its goods.
    m_granting = settles;
    return !std::exchange(m_grantOpen, true);
}

bool Settlement::Changed(Data::GameData& store)
{
    KeptTexts& journal = OrderJournal::Get().Texts();
    journal.NoteSaved(store.GetDataName());
    // Its goods would arrive without the orders that their grant left unsettled: its newest text stays on the device.
    if (HeldBack(store.GetDataName()))
    {
        Guarded([&] { journal.Sending(store.GetDataName(), store.Serialize().ToJson()); });
        return false;
    }
    if (m_grantOpen)
    {
        for (const std::string& orderId : m_granting)
            m_goods[orderId].insert(store.GetDataName());
    }
    return true;
}

bool Settlement::MaySend(const OrderedMap<std::string, std::string>& texts)
{
    KeptTexts& journal = OrderJournal::Get().Texts();
    return std::ranges::all_of(texts, [&](const auto& entry) { return journal.Sending(entry.first, entry.second); });
}

Settlement::Step Settlement::Answered(int status, OrderedMap<std::string, std::string>& texts,
                                      const std::vector<std::string>& orderIds)
{
    if (status == HttpStatus::Ok)
    {
        for (const auto& [dataName, text] : texts)
            OrderJournal::Get().Texts().Confirmed(dataName, text);
        Forget(orderIds);
        m_refusals = 0;
        return {Next::Done};
    }
    if (status == HttpStatus::ContentTooLarge && !texts.empty())
    {
        // The largest is the likeliest to be too large on its own; the goods in the others still arrive.
        const std::string largest =
            std::ranges::max_element(texts, {}, [](const auto& entry) { return entry.second.size(); })->first;
        LeaveOut(largest, texts);
        return {Next::Again, largest};
    }
    // Every order here was shipped to this device, so a back end that keeps saying one has not shipped does not hold
    // it as this device saw it, and no answer says which one. They stay unsettled, and their goods on the device, so
    // that the next start's list decides: granted once there, or settled with the kept texts.
    if (status == HttpStatus::Conflict && ++m_refusals >= OrderLookups && !orderIds.empty())
    {
        m_refusals = 0;
        Strand(orderIds, texts, "the back end holds one of them as not shipped");
        return {Next::Again};
    }
    return {Next::Pause};
}

void Settlement::LeaveOut(std::string dataName, OrderedMap<std::string, std::string>& texts)
{
    texts.Erase(dataName);
    // An order is settled only with all of its goods: one whose store cannot be saved stays unsettled, and the stores
    // that hold its other goods stay off the back end, so that the next start grants it once on the texts there.
    std::vector<std::string> stranded;
    for (const std::string& orderId : m_settles)
    {
        if (const auto goods = m_goods.find(orderId); goods != m_goods.end() && goods->second.contains(dataName))
            stranded.push_back(orderId);
    }
    if (!stranded.empty())
        Strand(stranded, texts, dataName + " cannot be saved");
}

void Settlement::Strand(const std::vector<std::string>& orderIds, OrderedMap<std::string, std::string>& texts,
                        const std::string& why)
{
    OrderedMap<std::string, std::string> kept;
    for (const std::string& orderId : orderIds)
    {
        for (const std::string& held : m_goods[orderId])
        {
            m_heldBack.insert(held);
            texts.Erase(held);
            if (const Checked<GameData> store = Player().FindGameData(held))
                Guarded([&] { kept.Set(held, store->Serialize().ToJson()); });
        }
    }
    Log::Error(Format("The orders {0} stay unsettled, and their goods unsaved, as {1}", Join(orderIds, ", "), why));
    // Kept on the device until a save can settle them, with whatever the player does meanwhile.
    OrderJournal::Get().Texts().KeepUnsettled(orderIds, kept);
    Forget(orderIds);
}

void Settlement::Forget(const std::vector<std::string>& orderIds)
{
    for (const std::string& orderId : orderIds)
        m_goods.erase(orderId);
    std::erase_if(m_settles, [&](const std::string& id) { return std::ranges::find(orderIds, id) != orderIds.end(); });
}

}

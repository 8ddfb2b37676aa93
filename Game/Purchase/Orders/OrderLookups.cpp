#include "Game/Purchase/Orders/OrderLookups.h"

#include "Engine/Tasks/Waits.h"
#include "Game/Net/GameNetManager.h"

namespace Game::inline Purchase
{

Task<std::optional<Lookup>> LookUp(std::string orderId)
{
    try
    {
        // The order's id came from the back end itself, so a 404 is a gateway or a back end without the route, which
        // says nothing of the order.
        const NetResponse<Order> answer = co_await GameNetManager::Instance()->GetOrder(orderId);
        if (answer.StatusCode == HttpStatus::Ok && answer.Data)
            co_return Lookup{answer.Data->State, answer.Data->SettledBySave};
    }
    catch (const Error& failure)
    {
        Log::Exception(failure);
    }
    co_return std::nullopt;
}

Task<OrderedMap<std::string, Lookup>> LookUpAll(std::vector<std::string> orderIds)
{
    OrderedMap<std::string, Lookup> lookups;
    for (int round = 0; round < OrderLookups && !orderIds.empty(); ++round)
    {
        if (round > 0)
            co_await Delay(ShipPollMilliseconds, TimeBase::Real);
        std::vector<std::string> unanswered;
        for (const std::string& orderId : orderIds)
        {
            if (const std::optional<Lookup> lookup = co_await LookUp(orderId))
                lookups.Set(orderId, *lookup);
            else
                unanswered.push_back(orderId);
        }
        orderIds = std::move(unanswered);
    }
    co_return lookups;
}

Task<std::optional<OrderState>> ShipRememberedAsync(std::string orderId)
{
    std::optional<OrderState> state;
    for (int attempt = 0; attempt < OrderLookups; ++attempt)
    {
        const auto answer = co_await AnswerOrNone(GameNetManager::Instance()->ShipOrder(orderId));
        if (answer && !answer->PurchaseItemIds.empty())
            co_return OrderState::FINISHED;
        // An order ships once: if a lost answer was its delivery, no later one will list it.
        const std::optional<Lookup> lookup = co_await LookUp(orderId);
        // Another device shipped and saved it meanwhile: the next start-up finds it so, and lets it go.
        if (lookup && lookup->SettledBySave)
            co_return std::nullopt;
        state = lookup ? std::optional(lookup->State) : std::nullopt;
        if (state == OrderState::FINISHED)
            co_return state;
    }
    co_return state;
}

Task<std::optional<std::vector<Order>>> ListUnsettled()
{
    for (int round = 0; round < OrderLookups; ++round)
    {
        if (round > 0)
            co_await Delay(ShipPollMilliseconds, TimeBase::Real);
        if (auto answer = co_await AnswerOrNone(GameNetManager::Instance()->GetUnsettledOrders()))
            co_return std::move(answer->Orders);
    }
    co_return std::nullopt;
}

}

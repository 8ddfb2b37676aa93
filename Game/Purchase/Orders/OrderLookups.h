#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Tasks/Task.h"
#include "Game/Net/Protocol.h"

#include <optional>

/// Questions to the back end about orders, which both forms of the order record and the purchase ask.
namespace Game::inline Purchase
{

/// Between two rounds of questions about orders.
constexpr int ShipPollMilliseconds = 1000;
/// Rounds of questions at a start.
constexpr int OrderLookups = 3;

/// An answer that cannot be read is logged, and counts as none.
template <class Answer>
Task<std::optional<Answer>> AnswerOrNone(Task<std::optional<Answer>> request)
{
    try
    {
        co_return co_await request;
    }
    catch (const Error& failure)
    {
        Log::Exception(failure);
        co_return std::nullopt;
    }
}

/// What the back end said of an order, if it answered.
struct Lookup
{
    OrderState State = OrderState::PENDING;
    /// A save of the account holds its goods: whatever this device remembers of it is done.
    bool SettledBySave = false;
};

Task<std::optional<Lookup>> LookUp(std::string orderId);

/// In rounds, so that a back end that fails costs the start-up one wait between rounds, not one for each order.
Task<OrderedMap<std::string, Lookup>> LookUpAll(std::vector<std::string> orderIds);

/// A remembered order that the back end holds as paid: FINISHED once it is delivered, PAYED when the back end says
/// that it still waits, and none when that is not known.
Task<std::optional<OrderState>> ShipRememberedAsync(std::string orderId);

/// The account's shipped orders that no save has settled, after a few rounds; none when no round gave a list.
Task<std::optional<std::vector<Order>>> ListUnsettled();

}

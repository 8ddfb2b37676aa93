/*
 * Keeps the handlers of each event id in a list of places and calls them in the order of those
 * places. Leaving blanks a place instead of erasing it, and a newcomer fills a blank one before
 * the list grows. Views use the same lists, but leave by a number that stands for their handler.
 */
#include "Framework/Runtime/EventBus.h"

#include "Engine/Core/Log.h"

#include <algorithm>

namespace Framework::Runtime
{

void EventBus::HandlerSet::Vacate(size_t place)
{
    Handlers[place] = {};
    Vacant.push_back(place);
}

Task<> EventBus::Startup()
{
    m_eventHandlers.Clear();
    // SubscribeView counts up before it answers, so the first key is 1 and anything below that was
    // never given out.
    m_key = 0;
    co_return;
}

Task<> EventBus::Shutdown()
{
    m_eventHandlers.Clear();
    m_key = 0;
    co_return;
}

bool EventBus::Subscribe(std::string_view eventId, const EventHandler& callback)
{
    HandlerSet& set = m_eventHandlers.FindOrAdd(eventId);
    // A handler whose object is gone equals nothing, so a blank place is never taken for a
    // duplicate.
    if (std::ranges::find(set.Handlers, callback) != set.Handlers.end())
        return false;

    for (size_t place = 0; place < set.Handlers.size(); ++place)
    {
        // A place must be listed as vacant only once, or two newcomers would get it and the second
        // would overwrite the first.
        if (!set.Handlers[place] && std::ranges::find(set.Vacant, place) == set.Vacant.end())
            set.Vacate(place); // Its object was destroyed.
    }
    if (set.Vacant.empty())
    {
        set.Handlers.push_back(callback);
        return true;
    }
    // When places 0 and then 2 were left, the next newcomer gets 2 and the one after it 0.
    set.Handlers[set.Vacant.back()] = callback;
    set.Vacant.pop_back();
    return true;
}

bool EventBus::Unsubscribe(std::string_view eventId, const EventHandler& callback)
{
    HandlerSet* set = m_eventHandlers.Find(eventId);
    if (!set)
        return false;
    const auto handler = std::ranges::find(set->Handlers, callback);
    if (handler == set->Handlers.end())
        return false;
    set->Vacate(static_cast<size_t>(handler - set->Handlers.begin()));
    return true;
}

int EventBus::SubscribeView(std::string_view eventId, const EventHandler& callback)
{
    if (!Subscribe(eventId, callback))
        return -1;
    m_keyCallback.Set(++m_key, callback);
    return m_key;
}

void EventBus::UnsubscribeView(std::string_view eventId, int key)
{
    // A used key is forgotten, or every screen ever opened would leave its records behind. It stays harmless.
    if (const EventHandler* callback = m_keyCallback.Find(key))
    {
        Unsubscribe(eventId, *callback);
        m_keyCallback.Erase(key);
    }
    else if (key < 1 || key > m_key)
        Log::Error(Format("_eventId {0} for _key {1} UnsubscribeView failed!!!", eventId, key));
}

int EventBus::Broadcast(std::string_view eventId, const Payload& payload)
{
    const HandlerSet* set = m_eventHandlers.Find(eventId);
    if (!set || set->Vacant.size() == set->Handlers.size())
        return 0;

    int completed = 0;
    // A copy, because a handler may subscribe, unsubscribe or broadcast and so change the list
    // under the loop. A handler that is unsubscribed meanwhile is still called in this round.
    for (const EventHandler& handler : std::vector(set->Handlers))
    {
        // Asked at each turn, since a handler called earlier may have destroyed this one's object.
        if (!handler)
            continue;
        try
        {
            handler(payload);
            ++completed;
        }
        catch (const std::exception& failure)
        {
            Log::Error(Format("Call event handler {0} for event {1} failed: {2} \n {3}", handler.ToString(), eventId,
                              failure.what(), TraceOf(failure)));
        }
    }
    return completed;
}

}

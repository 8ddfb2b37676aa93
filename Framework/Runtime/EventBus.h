#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Payload.h"
#include "Framework/Runtime/GameModule.h"

#include <functional>

namespace Framework::Runtime
{

/// A method of an object, written `{this, &ShopView::OnShopChanged}`. It takes nothing or the event's payload, and its
/// subscriptions end with its object.
class EventHandler
{
public:
    EventHandler() = default;

    template <class Owner, class Method>
    EventHandler(Owner* owner, Method method)
        : m_owner(owner), m_method(method), m_call([](const EventHandler& self, const Payload& payload) {
              Deliver(*self.m_owner, std::any_cast<Method>(self.m_method), payload);
          }),
          m_isMethod([](const std::any& mine, const std::any& other) {
              return other.type() == typeid(Method) && std::any_cast<Method>(mine) == std::any_cast<Method>(other);
          })
    {}

    explicit operator bool() const { return static_cast<bool>(m_owner); }
    bool operator==(const EventHandler& other) const
    {
        return m_owner && m_owner == other.m_owner && m_isMethod(m_method, other.m_method);
    }

    void operator()(const Payload& payload) const { m_call(*this, payload); }
    std::string ToString() const { return m_owner ? m_owner->TypeName() : "of a destroyed object"; }

private:
    Ref<Object> m_owner;
    std::any m_method;
    void (*m_call)(const EventHandler& self, const Payload& payload) = nullptr;
    bool (*m_isMethod)(const std::any& mine, const std::any& other) = nullptr;
};

/// Publish and subscribe by text key. Handlers run inside Broadcast, which may be nested.
class EventBus : public SingletonGameModule<EventBus>
{
public:
    Task<> Startup() override;
    Task<> Shutdown() override;

    /// Both answer whether the key's set of handlers changed.
    bool Subscribe(std::string_view eventId, const EventHandler& callback);
    bool Unsubscribe(std::string_view eventId, const EventHandler& callback);

    /// Answers a key for UnsubscribeView, or -1 when the handler is already subscribed.
    int SubscribeView(std::string_view eventId, const EventHandler& callback);
    void UnsubscribeView(std::string_view eventId, int key);

    /// Calls those who were subscribed when it began; one that fails is logged. Answers how many completed.
    int Broadcast(std::string_view eventId, const Payload& payload = {});

private:
    struct HandlerSet
    {
        std::vector<EventHandler> Handlers;
        std::vector<size_t> Vacant; ///< A newcomer takes the place that was left last.

        void Vacate(size_t place);
    };

    OrderedMap<std::string, HandlerSet> m_eventHandlers;
    OrderedMap<int, EventHandler> m_keyCallback;
    int m_key = 1;
};

inline EventBus& Events()
{
    return *EventBus::Instance();
}

}

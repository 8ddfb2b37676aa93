#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Payload.h"

#include <functional>

namespace Engine
{

/// The methods of one component class that named messages reach.
class HandlerTable
{
public:
    using Handler = std::function<void(Object& receiver, const Payload& payload)>;

    /// The method takes nothing, or the message's argument.
    template <class Method>
    void Add(std::string_view name, Method method)
    {
        Add(name, Handler([method](Object& receiver, const Payload& payload) { Deliver(receiver, method, payload); }));
    }

    void Add(std::string_view name, Handler handler);
    const Handler* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    OrderedMap<std::string, Handler> m_handlers;
};

}

/// In RegisterHandlers: the method's name is the key.
#define DORVO_HANDLER(handlers, Method) (handlers).Add(#Method, &std::remove_pointer_t<decltype(this)>::Method)

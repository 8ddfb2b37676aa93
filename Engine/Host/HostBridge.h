#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Service.h"

namespace Engine
{

/// An object of the platform that hosts the game, such as its store. It answers through HostBridge::Answer.
class HostObject : public Object
{
public:
    virtual void Call(std::string_view method, const std::vector<std::string>& arguments) = 0;
};

/// The way to the host's classes, which the launcher registers by name.
class HostBridge : public Service<HostBridge>
{
public:
    using Factory = std::function<HostObject&()>;

    void Register(std::string_view className, Factory factory) { m_factories.Set(className, std::move(factory)); }

    /// Throws for a class that this host lacks.
    HostObject& Create(std::string_view className) const;

    /// Sends a named message with a text to a scene object, in the next completions phase.
    static void Answer(std::string objectName, std::string message, std::string text = {});

private:
    OrderedMap<std::string, Factory> m_factories;
};

}

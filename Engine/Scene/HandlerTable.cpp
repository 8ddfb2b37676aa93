/*
 * Stores a class's message handlers by name; Find answers null for a name that was never added.
 */
#include "Engine/Scene/HandlerTable.h"

namespace Engine
{

void HandlerTable::Add(std::string_view name, Handler handler)
{
    m_handlers.Set(name, std::move(handler));
}

const HandlerTable::Handler* HandlerTable::Find(std::string_view name) const
{
    return m_handlers.Find(name);
}

std::vector<std::string> HandlerTable::Names() const
{
    return m_handlers.Keys();
}

}

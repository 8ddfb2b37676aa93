#pragma once

#include "Engine/Core/Log.h"
#include "Framework/Runtime/EventBus.h"
#include "Game/Namespaces.h"

#include <algorithm>

namespace Game::inline BattleLogic
{

/// An event of the battle manager: `event += {this, &Mode::OnWin}`. A handler is held once.
class BattleEvent
{
public:
    void operator+=(const EventHandler& handler)
    {
        *this -= handler;
        m_handlers.push_back(handler);
    }

    void operator-=(const EventHandler& handler)
    {
        std::erase_if(m_handlers, [&](const EventHandler& held) { return !held || held == handler; });
    }

    /// Calls those who listened when it was raised, and still do.
    void operator()(const Payload& payload = {}) const
    {
        for (const EventHandler& handler : std::vector(m_handlers))
        {
            if (std::ranges::find(m_handlers, handler) != m_handlers.end())
                Guarded([&] { handler(payload); });
        }
    }

private:
    std::vector<EventHandler> m_handlers;
};

}
